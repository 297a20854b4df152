#pragma once
#include "platform/core/component.h"

// On every message box: its animations call DeactiveBox at the end of the close animation (hiding the
// box) and PlayAudioShow at the start of the open animation.
class DeactiveMessageBox : public engine::Cloneable<DeactiveMessageBox> {
public:
    void DeactiveBox();
    void PlayAudioShow();

    bool receive(std::string_view message, const engine::MessageArg& arg) override;
};
