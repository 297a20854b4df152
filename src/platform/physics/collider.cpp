/*
 * Reports a collider's changes to the physics world and computes its world box. The setters end in
 * shapeChanged(), which notifies the world only while the collider is active; onShow() reports it
 * again, so edits made while hidden are picked up then.
 */
#include "platform/physics/collider.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace engine {

void Collider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

void Collider::shapeChanged() {
    ++shapeVersion_;
    if (isActive()) runtime().system<PhysicsWorld>().colliderChanged(*this);
}

void Collider::onShow() { runtime().system<PhysicsWorld>().colliderChanged(*this); }

void Collider::onHide() {
    if (auto* w = runtime().findSystem<PhysicsWorld>()) w->colliderRemoved(*this);
}

void Collider::onDestroy() {
    if (auto* w = runtime().findSystem<PhysicsWorld>()) w->colliderDestroyed(*this);
}

RigidBody* Collider::attachedBody() const { return body_ ? body_->ownerBody() : nullptr; }

Bounds Collider::bounds() const {
    SceneObject* o = object();
    if (!o) return {center_, halfExtents(Vec3::one())};
    Vec3 scale = o->worldScale();
    Vec3 s{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    Quat r = o->rotation();
    // The signed scale mirrors the centre (x = 1 at scale -2 lands at -2), while the half sizes
    // below use its absolute value.
    Vec3 c = o->position() + r * scaleBy(center_, scale);
    Vec3 h = halfExtents(s);
    // Extents of a rotated box: each world axis gathers |R| times the local half sizes.
    Vec3 ax = r * Vec3{1, 0, 0}, ay = r * Vec3{0, 1, 0}, az = r * Vec3{0, 0, 1};
    // Half sizes (2, 1, 1) turned 90 degrees about z give (1, 2, 1).
    Vec3 e{std::abs(ax.x) * h.x + std::abs(ay.x) * h.y + std::abs(az.x) * h.z,
           std::abs(ax.y) * h.x + std::abs(ay.y) * h.y + std::abs(az.y) * h.z,
           std::abs(ax.z) * h.x + std::abs(ay.z) * h.y + std::abs(az.z) * h.z};
    return {c, e};
}

}  // namespace engine
