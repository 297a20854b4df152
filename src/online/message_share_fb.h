#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// The box that offers the share reward: sharing the game once unlocks a hero.
class MessageShareFB : public engine::Cloneable<MessageShareFB> {
public:
    TextHandle textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonShareClick();
    void ButtonCloseClick();
};
