#pragma once
#include "platform/core/math.h"
#include "platform/core/runtime.h"

namespace engine {

// Scene-wide look: ambient light, linear fog, the world bend and the frame-rate goal.
// One per runtime: rt.system<RenderSettings>().
//
// The world bend moves every bendable vertex by its distance d along the camera's view axis:
//   x += bendX × max(0, d − bendOffsetX)²,   y += bendY × max(0, d − bendOffsetY)²
// (in view space: x right, y up), so the street curves away sideways and over the horizon while the
// near part, before the offsets, stays straight.
class RenderSettings : public System {
public:
    explicit RenderSettings(Runtime&) {}

    Color ambientColor{0.45f, 0.45f, 0.5f, 1};
    bool fog = false;
    Color fogColor{0.75f, 0.8f, 0.9f, 1};
    float fogStart = 70;
    float fogEnd = 130;

    float bendX = 0;
    float bendY = 0;
    float bendOffsetX = 0;
    float bendOffsetY = 0;

    // Frames per second the desktop loop aims for; 0 or less: as fast as the display allows.
    int targetFrameRate = 60;

    // A view-space point moved by the bend.
    Vec3 bend(Vec3 view) const;
    // The bend's sideways and vertical shift at view depth d.
    Vec2 bendShiftAt(float depth) const;
    // 0 at fogStart or nearer, 1 at fogEnd or further (0 everywhere while fog is off).
    float fogAmount(float depth) const;
};

}  // namespace engine
