/*
 * Turns pushes into a velocity and moves a piece by it until it lands.
 */
#include "state/ui_drop.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

void UiDrop::Push(engine::Vec2 force) { velocity += force.y * engine::frameTime().fixedDelta; }

void UiDrop::Fall(engine::SceneObject& piece, float rest, float dt) {
    if (!Falling()) return;
    engine::Vec3 p = piece.localPosition();
    if (p.y <= rest) {
        velocity = 0;
        return;
    }
    // The clamp stops overshoot: from 10 at -300 for 0.02 s, rest 8 gives 8, not 4.
    p.y = std::max(rest, p.y + velocity * dt);
    if (p.y <= rest) velocity = 0;
    piece.setLocalPosition(p);
}
