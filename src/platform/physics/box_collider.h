#pragma once
#include "platform/physics/collider.h"

namespace engine {

// A box of `size` around `center`, in the object's axes and scaled by the object's world scale.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec3 halfExtents(Vec3 scale) const override;

private:
    Vec3 size_ = Vec3::one();
};

}  // namespace engine
