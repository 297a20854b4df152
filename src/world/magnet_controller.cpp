/*
 * Searches a sphere around its object for coins and hands each claimable one to a MoveToMagnet,
 * which does the flying and the crediting. A magnet draws coins to itself, while the other kinds
 * send them to the hero. When several attractors are active, Blocked decides which must stand
 * back.
 */
#include "world/magnet_controller.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "state/modules.h"
#include "world/item_information.h"
#include "world/move_to_magnet.h"

namespace {
constexpr float kSearchInterval = 0.1f;
constexpr float kLaneTolerance = 0.5f;
}  // namespace

void MagnetController::SetupCoins(engine::SceneObject* coinSet, engine::SceneObject* objectFollow) {
    if (!coinSet || !objectFollow) return;
    coinSet->addWith<MoveToMagnet>([&](MoveToMagnet& mover) {
        mover.myMagnet = objectFollow;
        mover.speedMove = speedMove;
        mover.radiusEnd = radiusEnd;
    });
}

bool MagnetController::Blocked() const {
    switch (typeMagnet) {
        case TypeMagnet::magnet:
            return false;
        case TypeMagnet::sneaker:
            // Sneakers yield to a magnet, and a hoverboard yields to a magnet or to usePower, so
            // the weaker attractor doesn't compete for the same coins.
            return Modules::useMagnet;
        case TypeMagnet::hoverboard:
            return Modules::useMagnet || Modules::usePower;
    }
    return true;
}

bool MagnetController::Claimable(engine::SceneObject* coin) const {
    auto* item = coin->get<ItemInformation>();
    // A coin that already has a mover is refused, so later searches don't add a second one.
    if (!item || item->typeItem != TypeItems::coin || coin->get<MoveToMagnet>()) return false;
    engine::SceneObject* visual = coin->child(0);
    return visual && visual->shown();
}

void MagnetController::onPhysicsStep() {
    const float now = static_cast<float>(engine::frameTime().time);
    if (now - oldTime < kSearchInterval) return;
    // Set before the Blocked test, so a blocked attractor also waits out the interval.
    oldTime = now;
    if (Blocked()) return;
    engine::SceneObject* self = object();
    auto& physics = runtime().system<engine::PhysicsWorld>();
    physics.overlapSphere(self->position(), radiusMagnet, found_, engine::kAllLayers, true);
    for (engine::Collider* collider : found_) {
        engine::SceneObject* coin = collider->object();
        if (!coin || !Claimable(coin)) continue;
        if (typeMagnet == TypeMagnet::magnet) {
            SetupCoins(coin, self);
            continue;
        }
        engine::SceneObject* hero = Modules::mainCharacter.get();
        if (!hero) continue;
        engine::Vec3 h = hero->position();
        engine::Vec3 c = coin->position();
        // Takes only coins below and behind the hero in nearly the same x: a hero at x 0 claims a
        // coin at 0.4 but not at 0.6.
        if (std::abs(h.x - c.x) <= kLaneTolerance && h.y > c.y && h.z > c.z) SetupCoins(coin, hero);
    }
}
