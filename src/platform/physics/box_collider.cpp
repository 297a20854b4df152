#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/physics/bullet_math.h"

namespace engine {

void BoxCollider::setSize(Vec3 s) {
    size_ = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
    shapeChanged();
}

Vec3 BoxCollider::halfExtents(Vec3 scale) const {
    return scaleBy(size_, {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) * 0.5f;
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    Vec3 h = halfExtents(scale);
    // Bullet keeps a collision margin inside the box; a flat box still needs a little thickness.
    const float minHalf = 0.005f;
    auto shape = std::make_unique<btBoxShape>(
        btVector3(std::max(h.x, minHalf), std::max(h.y, minHalf), std::max(h.z, minHalf)));
    shape->setMargin(std::min(0.04f, std::max(minHalf, std::min({h.x, h.y, h.z}) * 0.5f)));
    return shape;
}

}  // namespace engine
