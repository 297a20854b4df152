/*
 * Sizes a ball from its radius and the object's scale, for both its Bullet shape and its extents.
 */
#include "platform/physics/sphere_collider.h"

#include <cmath>

#include "platform/physics/bullet_math.h"

namespace engine {

void SphereCollider::setRadius(float r) {
    radius_ = std::abs(r);
    shapeChanged();
}

float SphereCollider::scaledRadius(Vec3 scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; mirrored axes count by size.
    return radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Vec3 SphereCollider::halfExtents(Vec3 scale) const {
    float r = scaledRadius(scale);
    return {r, r, r};
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    // The floor keeps a zero radius or scale from making an empty shape.
    return std::make_unique<btSphereShape>(std::max(scaledRadius(scale), 0.001f));
}

}  // namespace engine
