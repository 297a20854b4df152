#pragma once
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Collider;

// The result of a ray cast against the colliders of the world.
struct RayHit {
    Vec3 point;
    Vec3 normal;         // surface normal at the hit, facing the ray's origin side
    float distance = 0;  // from the ray's origin along its direction
    Handle<Collider> collider;
};

}  // namespace engine
