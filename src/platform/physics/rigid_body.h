#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// A simulated body. The colliders on its object and on child objects (down to the next RigidBody)
// make up its shape. A dynamic body is moved by the simulation and writes its placement back to its
// object; moving the object from code teleports the body there. A kinematic body follows its object
// and pushes dynamic bodies out of its way.
class RigidBody : public Cloneable<RigidBody> {
public:
    RigidBody() = default;
    RigidBody(const RigidBody& o);

    float mass() const { return mass_; }
    void setMass(float m);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // Rendering may draw the body between its last two steps; the body itself is unaffected.
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool on) { interpolate_ = on; }
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    bool neverSleep() const { return neverSleep_; }
    void setNeverSleep(bool on);

    // Axis locks: a frozen position axis neither moves nor takes velocity; freezeRotation stops all
    // turning.
    bool freezePositionX() const { return freezePos_[0]; }
    bool freezePositionY() const { return freezePos_[1]; }
    bool freezePositionZ() const { return freezePos_[2]; }
    void setFreezePosition(bool x, bool y, bool z);
    void setFreezePositionX(bool on) { setFreezePosition(on, freezePos_[1], freezePos_[2]); }
    void setFreezePositionY(bool on) { setFreezePosition(freezePos_[0], on, freezePos_[2]); }
    void setFreezePositionZ(bool on) { setFreezePosition(freezePos_[0], freezePos_[1], on); }
    bool freezeRotation() const { return freezeRot_; }
    void setFreezeRotation(bool on);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);  // locked axes are written as zero
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vec3 w);
    // An instantaneous change of velocity, whatever the mass; wakes the body.
    void addVelocityChange(Vec3 dv);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    // Placement at the last two physics steps, for drawing between them.
    Vec3 previousPosition() const { return prevPos_; }
    Quat previousRotation() const { return prevRot_; }
    Vec3 stepPosition() const { return curPos_; }
    Quat stepRotation() const { return curRot_; }
    // Placement `alpha` (0..1) of the way from the previous step to the last one.
    Vec3 interpolatedPosition(float alpha) const { return lerp(prevPos_, curPos_, clamp01(alpha)); }
    Quat interpolatedRotation(float alpha) const;

    void onShow() override;
    void onHide() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    Vec3 lockedVelocity(Vec3 v) const;
    void settingsChanged();  // friction, locks, gravity: applied in place
    void structureChanged();  // mass or kinematic: the body is re-added

    float mass_ = 1;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool interpolate_ = false;
    float friction_ = 0;
    float bounciness_ = 0;
    bool neverSleep_ = false;
    bool freezePos_[3] = {false, false, false};
    bool freezeRot_ = false;
    // Values kept while the body is not in the world, applied when it enters.
    Vec3 velocity_;
    Vec3 angularVelocity_;
    bool asleep_ = false;
    Vec3 prevPos_, curPos_;
    Quat prevRot_, curRot_;
    // Registration in the world; never copied.
    PhysicsBody* body_ = nullptr;
};

}  // namespace engine
