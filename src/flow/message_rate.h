#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// The rating box the menu offers once the game has been started a few times: rating closes it for
// good (clickRate), closing it only hides it until the next return to the menu.
class MessageRate : public engine::Cloneable<MessageRate> {
public:
    TextHandle textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonRateClick();
    void ButtonCloseClick();
};
