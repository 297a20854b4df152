#pragma once
#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

// The one motion the stacked UI pieces (power-up timer panels, in-run buy buttons) need while the
// engine has no 2D bodies: a push sets the piece falling at the speed the push gives, and it stops
// the moment it reaches its resting height. Sideways the column holds it, and it never moves up.
struct UiDrop {
    float velocity = 0;  // canvas units per second, negative = down

    // One physics step of `force` on a unit mass; only the downward part counts.
    void Push(engine::Vec2 force);
    bool Falling() const { return velocity < 0; }
    // One step of the fall of `piece` towards local height `rest`; lands (velocity 0) on reaching it.
    void Fall(engine::SceneObject& piece, float rest, float dt);
};
