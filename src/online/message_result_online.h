#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// The race's result box: its OK keeps the run's coins and best score and leads back to the menu.
class MessageResultOnline : public engine::Cloneable<MessageResultOnline> {
public:
    TextHandle textButOkay;

    void ShowMessageBox();
    void ButtonOkayClick();
};
