#pragma once
#include "platform/core/component.h"

// Plays the bonus-text sound each time its object is shown.
class PlayAudioOnEnable : public engine::Cloneable<PlayAudioOnEnable> {
public:
    void onShow() override;
};
