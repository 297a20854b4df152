#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Collider;
class SceneObject;

// One point where two colliders touch.
struct ContactPoint {
    Vec3 point;          // world position, halfway between the two surfaces
    Vec3 normal;         // unit normal pointing from the other collider towards this one
    float separation = 0;  // distance between the surfaces; negative while they overlap
};

// A solid contact as seen from one side. A normal with y > 0.7 means this side stands on the other.
// Exit contacts carry no points; their handles read as none when the other side was destroyed.
struct Contact {
    Handle<Collider> collider;       // this side's collider
    Handle<Collider> otherCollider;
    Handle<SceneObject> otherObject;  // the object holding the other body (or the other collider)
    std::vector<ContactPoint> points;
    Vec3 relativeVelocity;  // this side's velocity minus the other side's

    bool standsOn() const {
        for (const auto& p : points)
            if (p.normal.y > 0.7f) return true;
        return false;
    }
};

}  // namespace engine
