#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/bounds.h"

class btCollisionShape;

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// A collision volume on a scene object. With a RigidBody on the same object or on a parent it is part
// of that body; without one it is a solid (or trigger) volume that follows its object wherever the
// object is moved. It takes part while it is active (enabled and shown); its layer is its object's.
// Shape fields are set through setters so the world can rebuild the volume when they change.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o) : Component(o), center_(o.center_), trigger_(o.trigger_) {}

    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);

    // World-space box around the volume at its object's current placement.
    Bounds bounds() const;
    // The rigid body this collider belongs to, or nullptr when it stands alone.
    class RigidBody* attachedBody() const;

    // The shape in the collider's own axes, already sized by `scale` (the object's world scale).
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;
    // Half size of the volume along the collider's own axes at `scale`.
    virtual Vec3 halfExtents(Vec3 scale) const = 0;

    void onShow() override;
    void onHide() override;
    void onDestroy() override;

protected:
    // Subclasses call this after changing a field that shapes the volume.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    Vec3 center_;
    bool trigger_ = false;
    // Registration in the world; never copied.
    PhysicsBody* body_ = nullptr;
    bool queued_ = false;
    // Bumped on every change of the volume, shown or not, so a hidden volume's kept shape can be
    // checked when it is shown again.
    std::uint32_t shapeVersion_ = 0;
};

}  // namespace engine
