#pragma once
#include "platform/physics/collider.h"

namespace engine {

// A capsule around `center` whose total length `height` (caps included) runs along `axis`
// (0 = x, 1 = y, 2 = z). The object's scale along the axis stretches the length; the larger of the
// other two scales the radius.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int axis() const { return axis_; }
    void setAxis(int a);

    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec3 halfExtents(Vec3 scale) const override;

private:
    // Scaled radius and total length.
    void scaled(Vec3 scale, float& radius, float& length) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int axis_ = 1;
};

}  // namespace engine
