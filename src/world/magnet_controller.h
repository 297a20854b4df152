#pragma once
#include <vector>

#include "platform/core/component.h"
#include "world/type_magnet.h"

namespace engine {
class Collider;
class SceneObject;
}

// A coin attractor (magnet, sneakers or hoverboard): ten times a second it claims revealed coins
// around itself and gives each a mover that flies it to its target.
class MagnetController : public engine::Cloneable<MagnetController> {
public:
    float radiusMagnet = 10.0f;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0;

    void SetupCoins(engine::SceneObject* coinSet, engine::SceneObject* objectFollow);

    void onPhysicsStep() override;

private:
    bool Blocked() const;
    bool Claimable(engine::SceneObject* coin) const;
    // The colliders of the last search (overwritten by each): a kept buffer, so searching costs no
    // memory per step.
    std::vector<engine::Collider*> found_;
};
