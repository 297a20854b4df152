/*
 * Turns a radius, a total length and an axis into a Bullet capsule or into half sizes for a box.
 * Both results start from scaled(), so they agree on the scaled dimensions.
 */
#include "platform/physics/capsule_collider.h"

#include <cmath>

#include "platform/physics/bullet_math.h"

namespace engine {

void CapsuleCollider::setRadius(float r) {
    radius_ = std::abs(r);
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = std::abs(h);
    shapeChanged();
}

void CapsuleCollider::setAxis(int a) {
    axis_ = std::clamp(a, 0, 2);
    shapeChanged();
}

void CapsuleCollider::scaled(Vec3 scale, float& radius, float& length) const {
    float s[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    // The remainders pick the two axes across the capsule: for axis 1 they are 2 and 0.
    float across = std::max(s[(axis_ + 1) % 3], s[(axis_ + 2) % 3]);
    radius = radius_ * across;
    length = std::max(height_ * s[axis_], radius * 2);  // never shorter than its two caps
}

Vec3 CapsuleCollider::halfExtents(Vec3 scale) const {
    float r, len;
    scaled(scale, r, len);
    float h[3] = {r, r, r};
    h[axis_] = len * 0.5f;
    return {h[0], h[1], h[2]};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale) const {
    float r, len;
    scaled(scale, r, len);
    r = std::max(r, 0.001f);
    // Bullet wants the length between the cap centres: radius 0.5 and length 2 leave 1, and a
    // sphere leaves 0.
    float cylinder = std::max(0.0f, len - 2 * r);
    switch (axis_) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace engine
