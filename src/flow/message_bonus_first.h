#pragma once
#include "platform/core/component.h"

// The first-run bonus box: tells the player about the coins and board of the first finished run; closing
// it goes on to the end-of-run pages.
class MessageBonusFirst : public engine::Cloneable<MessageBonusFirst> {
public:
    void ButtonCloseBox();
};
