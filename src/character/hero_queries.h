#pragma once
#include <limits>
#include <optional>

#include "platform/core/layers.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

// Physics queries the hero makes; they never see the hero's own volume.
namespace hero_queries {

inline engine::LayerMask WorldMask() {
    return engine::kAllLayers & ~engine::layers::bit(engine::layers::index("QTV-Hero"));
}

// A ray without length limit.
inline std::optional<engine::RayHit> CastRay(engine::Vec3 origin, engine::Vec3 direction) {
    return engine::runtime().system<engine::PhysicsWorld>().rayCast(
        origin, direction, std::numeric_limits<float>::infinity(), WorldMask());
}

inline engine::SceneObject* HitObject(const engine::RayHit& hit) {
    engine::Collider* c = hit.collider.get();
    return c ? c->object() : nullptr;
}

}  // namespace hero_queries
