#pragma once
#include "platform/core/component.h"

namespace engine {

// The scene's handle on the world bend: game code writes the four values here and, while the
// component is active, they reach RenderSettings at the end of every frame. Hiding its object
// straightens the world.
class WorldBend : public Cloneable<WorldBend> {
public:
    float bendX = 0;
    float bendY = 0;
    float bendOffsetX = 0;
    float bendOffsetY = 0;

    void onShow() override { apply(); }
    void onAfterFrame() override { apply(); }
    void onHide() override;

private:
    void apply();
};

}  // namespace engine
