#pragma once
#include "platform/physics/collider.h"

namespace engine {

// A ball of `radius` around `center`; a non-uniform object scale uses its largest axis.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec3 halfExtents(Vec3 scale) const override;

private:
    float scaledRadius(Vec3 scale) const;
    float radius_ = 0.5f;
};

}  // namespace engine
