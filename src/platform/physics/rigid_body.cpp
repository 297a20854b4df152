/*
 * Keeps a rigid body's settings and motion in plain members and mirrors them into Bullet while
 * body_ points at a registered body. Getters of motion read Bullet when it is there, because the
 * simulation changes those values without updating the members. Friction, bounciness, gravity use
 * and axis locks are applied in place, while a new mass or kinematic flag goes back through
 * PhysicsWorld as a changed body. Kinematic bodies ignore writes to velocity and requests to
 * sleep.
 */
#include "platform/physics/rigid_body.h"

#include "platform/core/runtime.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace engine {

// Copies settings only: a clone starts at rest, awake and unregistered, with its own null body_.
RigidBody::RigidBody(const RigidBody& o)
    : Cloneable<RigidBody>(o),
      mass_(o.mass_),
      kinematic_(o.kinematic_),
      useGravity_(o.useGravity_),
      interpolate_(o.interpolate_),
      friction_(o.friction_),
      bounciness_(o.bounciness_),
      neverSleep_(o.neverSleep_),
      freezePos_{o.freezePos_[0], o.freezePos_[1], o.freezePos_[2]},
      freezeRot_(o.freezeRot_) {}

void RigidBody::onShow() { runtime().system<PhysicsWorld>().bodyChanged(*this); }

void RigidBody::onHide() {
    // findSystem can come back null, and unlike system it does not create a physics world just to
    // remove something from it.
    if (auto* w = runtime().findSystem<PhysicsWorld>()) w->bodyRemoved(*this);
}

void RigidBody::onDestroy() {
    if (auto* w = runtime().findSystem<PhysicsWorld>()) w->bodyRemoved(*this);
}

void RigidBody::structureChanged() {
    // An inactive body needs no notice here, since onShow reports it with its current settings.
    if (isActive()) runtime().system<PhysicsWorld>().bodyChanged(*this);
}

void RigidBody::settingsChanged() {
    if (body_) body_->applySettings(runtime().system<PhysicsWorld>().gravity());
}

void RigidBody::setMass(float m) {
    if (m == mass_) return;
    mass_ = m;
    structureChanged();
}

void RigidBody::setKinematic(bool on) {
    if (on == kinematic_) return;
    // Keep the motion the body had so a switch back to dynamic does not restore stale values.
    if (on) {
        velocity_ = {};
        angularVelocity_ = {};
    }
    kinematic_ = on;
    structureChanged();
}

void RigidBody::setUseGravity(bool on) {
    useGravity_ = on;
    settingsChanged();
}

void RigidBody::setFriction(float f) {
    friction_ = f < 0 ? 0 : f;
    settingsChanged();
}

void RigidBody::setBounciness(float b) {
    bounciness_ = clamp01(b);
    settingsChanged();
}

void RigidBody::setNeverSleep(bool on) {
    neverSleep_ = on;
    settingsChanged();
}

void RigidBody::setFreezePosition(bool x, bool y, bool z) {
    freezePos_[0] = x;
    freezePos_[1] = y;
    freezePos_[2] = z;
    // Runs after the flags are stored, because lockedVelocity reads them: velocity (3, 2, 0) with
    // y newly locked becomes (3, 0, 0).
    setVelocity(velocity());
    settingsChanged();
}

void RigidBody::setFreezeRotation(bool on) {
    freezeRot_ = on;
    if (on) setAngularVelocity({});
    settingsChanged();
}

Vec3 RigidBody::lockedVelocity(Vec3 v) const {
    // Bullet's setLinearVelocity ignores the linear factor, so locked axes are zeroed here.
    if (freezePos_[0]) v.x = 0;
    if (freezePos_[1]) v.y = 0;
    if (freezePos_[2]) v.z = 0;
    return v;
}

Vec3 RigidBody::velocity() const { return body_ ? fromBt(body_->bt().getLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(Vec3 v) {
    if (kinematic_) return;  // a kinematic body's motion comes from its object
    velocity_ = lockedVelocity(v);
    if (body_) body_->bt().setLinearVelocity(toBt(velocity_));
}

Vec3 RigidBody::angularVelocity() const {
    return body_ ? fromBt(body_->bt().getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
    if (kinematic_) return;
    angularVelocity_ = freezeRot_ ? Vec3{} : w;
    if (body_) body_->bt().setAngularVelocity(toBt(angularVelocity_));
}

void RigidBody::addVelocityChange(Vec3 dv) {
    if (kinematic_) return;
    setVelocity(velocity() + dv);
    // Bullet does not wake a sleeping body when its velocity is set, so without this the push
    // would have no effect.
    wakeUp();
}

void RigidBody::sleep() {
    if (kinematic_) return;  // kinematic bodies follow their objects and must keep pairing
    asleep_ = true;
    velocity_ = {};
    angularVelocity_ = {};
    if (body_) {
        body_->bt().setLinearVelocity(btVector3(0, 0, 0));
        body_->bt().setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because Bullet's plain setActivationState leaves a body in DISABLE_DEACTIVATION
        // as it is, which is the state wakeUp gives never-sleeping bodies.
        body_->bt().forceActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::wakeUp() {
    asleep_ = false;
    if (body_ && !kinematic_) {
        body_->bt().forceActivationState(neverSleep_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        // Restarts Bullet's idle timer; a leftover value could send the body straight back to
        // sleep.
        body_->bt().setDeactivationTime(0);
    }
}

bool RigidBody::isSleeping() const {
    if (kinematic_) return false;
    // Bullet also puts idle bodies to sleep by itself, which asleep_ does not record.
    if (body_) return body_->bt().getActivationState() == ISLAND_SLEEPING;
    return asleep_;
}

Quat RigidBody::interpolatedRotation(float alpha) const { return slerp(prevRot_, curRot_, clamp01(alpha)); }

}  // namespace engine
