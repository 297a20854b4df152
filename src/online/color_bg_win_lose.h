#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class UiImage;
}

// The race result's backdrop: its background and glow take the win or the loss colours.
class ColorBGWinLose : public engine::Cloneable<ColorBGWinLose> {
public:
    engine::Handle<engine::UiImage> matBackground, matGlow;
    engine::Color winBackground{0.10f, 0.45f, 0.25f, 0.92f}, loseBackground{0.45f, 0.10f, 0.12f, 0.92f};
    engine::Color winGlow{0.55f, 1.0f, 0.55f, 0.35f}, loseGlow{1.0f, 0.45f, 0.40f, 0.35f};

    void SetColor(bool win);
};
