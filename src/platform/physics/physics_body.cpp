/*
 * Wraps one Bullet body, made either from a RigidBody and its colliders or from a single lone
 * collider, and carries placement both ways between it and the scene object. rebuild() creates the
 * body and motion state that applySettings() and place() use unchecked, so it comes first.
 * syncFromObject() and syncChildren() push scene moves into Bullet and return what the caller
 * still has to do; writeBack() brings a step's result back. lastPos_, lastRot_ and key_ hold the
 * last agreed placement, so one direction does not mistake the other's write for a new move.
 */
#include "platform/physics/physics_body.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace engine {

// Kinematic bodies are moved through their motion state: Bullet reads it at the start of a step and
// derives the body's velocity from the move.
struct PhysicsBody::Motion : btMotionState {
    btTransform t = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = t; }
    void setWorldTransform(const btTransform& in) override { t = in; }
};

namespace {
constexpr float kLoneFriction = 0.5f;
constexpr float kMinMass = 1e-4f;
}  // namespace

PhysicsBody::PhysicsBody(RigidBody& body) : rigid_(&body) {}

// The owner only decides where contacts are delivered and what ownerBody() reports; shape,
// placement and flags come from the lone collider.
PhysicsBody::PhysicsBody(Collider& lone, RigidBody* owner) : lone_(&lone), owner_(owner) {
    colliders_.push_back(&lone);
}

PhysicsBody::~PhysicsBody() = default;

RigidBody* PhysicsBody::ownerBody() const { return rigid_ ? rigid_ : owner_.get(); }

SceneObject& PhysicsBody::object() const { return rigid_ ? *rigid_->object() : *lone_->object(); }

SceneObject* PhysicsBody::deliveryObject() const {
    if (RigidBody* b = ownerBody()) return b->object();
    return lone_->object();
}

// Bullet's no-response flag covers a whole body, so only a lone collider can make its body a
// trigger.
bool PhysicsBody::isTrigger() const { return lone_ && lone_->isTrigger(); }
bool PhysicsBody::isDynamic() const { return rigid_ && !rigid_->isKinematic(); }

// rebuild() adds child shapes in the order of colliders_, which lets a child index name a
// collider. A negative index names no child, so it resolves only when there is exactly one
// collider.
Collider* PhysicsBody::colliderAt(int childIndex) const {
    if (childIndex < 0) return colliders_.size() == 1 ? colliders_[0] : nullptr;
    return childIndex < static_cast<int>(colliders_.size()) ? colliders_[childIndex] : nullptr;
}

void PhysicsBody::addCollider(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void PhysicsBody::removeCollider(Collider& c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    // Bullet may still hold the shape until the rebuild; forget the collider right away.
    for (auto& ch : children_)
        if (ch.collider == &c) ch.collider = nullptr;
}

// Offsets are world distances turned into the base's axes, without the base's scale. With an
// unrotated base at (1, 0, 0), a collider centred at (0, 1, 0) on an unrotated object at (3, 0, 0)
// with scale 2 lands at (2, 2, 0).
btTransform PhysicsBody::childTransform(const Collider& c) const {
    const SceneObject& base = object();
    const SceneObject& co = *c.object();
    Vec3 offset = scaleBy(c.center(), co.worldScale());
    if (&co == &base) return toBt(offset, Quat{});
    Quat inv = base.rotation().inverse();
    Quat rel = inv * co.rotation();
    Vec3 pos = inv * (co.position() - base.position());
    return toBt(pos + rel * offset, rel);
}

void PhysicsBody::rebuild() {
    SceneObject& base = object();
    layer_ = base.layer();
    auto compound = std::make_unique<btCompoundShape>(true, std::max<int>(1, static_cast<int>(colliders_.size())));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    children_.clear();
    for (Collider* c : colliders_) {
        Vec3 s = c->object()->worldScale();
        auto shape = c->makeShape(s);
        compound->addChildShape(childTransform(*c), shape.get());
        // Records what the shape was built from; syncChildren() and reviveInPlace() compare
        // against it to see whether it still fits.
        children_.push_back({c, placementKey(*c->object(), &base), s, c->shapeVersion_});
        shapes.push_back(std::move(shape));
    }

    bool dynamic = isDynamic();
    // Bullet takes zero mass as immovable, so a dynamic body gets at least kMinMass.
    float mass = dynamic ? std::max(rigid_->mass(), kMinMass) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic && !colliders_.empty()) compound->calculateLocalInertia(mass, inertia);
    if (!motion_) motion_ = std::make_unique<Motion>();
    bool fresh = !body_;
    if (fresh) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, motion_.get(), compound.get(), inertia);
        body_ = std::make_unique<btRigidBody>(info);
        body_->setUserPointer(this);
    } else {
        body_->setCollisionShape(compound.get());
        body_->setMassProps(mass, inertia);
    }
    // The body already uses the new compound, so the old one can be freed here, ahead of the child
    // shapes it points to.
    compound_ = std::move(compound);
    shapes_ = std::move(shapes);

    // setMassProps marks a zero mass as static; a kinematic object must not be static or Bullet
    // neither moves it nor pairs it with other kinematic objects.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();

    if (!dynamic) {
        // Bullet derives no velocity for a sleeping kinematic body, so this one is kept awake.
        body_->forceActivationState(DISABLE_DEACTIVATION);
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // Only a new Bullet body takes its velocity and sleep state from the RigidBody; an
        // existing one keeps its own through the rebuild.
        if (fresh) {
            body_->setLinearVelocity(toBt(rigid_->lockedVelocity(rigid_->velocity_)));
            body_->setAngularVelocity(rigid_->freezeRot_ ? btVector3(0, 0, 0) : toBt(rigid_->angularVelocity_));
        }
        bool sleeping = fresh ? rigid_->asleep_ : body_->getActivationState() == ISLAND_SLEEPING;
        if (sleeping) {
            body_->forceActivationState(ISLAND_SLEEPING);
        } else {
            // setActivationState() cannot leave DISABLE_DEACTIVATION, hence the forced change.
            body_->forceActivationState(rigid_->neverSleep() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
            body_->setDeactivationTime(0);
        }
    }

    settleAtObject();
}

// Parks the body on a borrowed shape, which must outlive that use. compound_, shapes_ and
// children_ stay, so reviveInPlace() can restore them without building anything.
void PhysicsBody::stowAway(const btTransform& spot, btCollisionShape& standIn) {
    if (!body_) return;
    body_->setCollisionShape(&standIn);
    place(spot, true);
    // Asleep, the step does not derive a speed for it each time.
    body_->forceActivationState(ISLAND_SLEEPING);
}

// Returns false when the kept shape no longer fits, and the caller then needs rebuild(). Scale is
// compared separately because shapeVersion_ counts only changes made through the collider.
bool PhysicsBody::reviveInPlace() {
    if (rigid_ || !body_ || children_.size() != 1 || children_[0].collider != lone_) return false;
    const Child& ch = children_[0];
    if (ch.shapeVersion != lone_->shapeVersion_ || lone_->object()->worldScale() != ch.scale) return false;
    body_->setCollisionShape(compound_.get());
    body_->forceActivationState(DISABLE_DEACTIVATION);  // as rebuild() leaves a lone collider
    layer_ = object().layer();
    settleAtObject();
    return true;
}

// Makes the object's present placement the agreed one. Previous and current pose become equal, so
// no travel from the old place is left between them.
void PhysicsBody::settleAtObject() {
    SceneObject& base = object();
    scale_ = base.worldScale();
    Vec3 p = base.position();
    Quat r = base.rotation();
    place(toBt(p, r), true);
    lastPos_ = p;
    lastRot_ = r;
    key_ = placementKey(base);
    if (rigid_) {
        rigid_->prevPos_ = rigid_->curPos_ = p;
        rigid_->prevRot_ = rigid_->curRot_ = r;
    }
}

void PhysicsBody::applySettings(Vec3 gravity) {
    if (!rigid_) {
        body_->setFriction(kLoneFriction);
        body_->setRestitution(0);
        return;
    }
    body_->setFriction(rigid_->friction());
    body_->setRestitution(rigid_->bounciness());
    body_->setLinearFactor(btVector3(rigid_->freezePos_[0] ? 0 : 1, rigid_->freezePos_[1] ? 0 : 1,
                                     rigid_->freezePos_[2] ? 0 : 1));
    body_->setAngularFactor(rigid_->freezeRot_ ? 0 : 1);
    if (isDynamic()) {
        int f = body_->getFlags();
        if (rigid_->useGravity()) {
            body_->setFlags(f & ~BT_DISABLE_WORLD_GRAVITY);
            body_->setGravity(toBt(gravity));
        } else {
            // Without the flag Bullet would overwrite the zero gravity with the world's when the
            // body is added to the world.
            body_->setFlags(f | BT_DISABLE_WORLD_GRAVITY);
            body_->setGravity(btVector3(0, 0, 0));
        }
        // A sleeping body stays asleep when settings are applied; only an awake one switches
        // between the two awake states.
        int state = body_->getActivationState();
        if (!rigid_->asleep_ && (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION || state == WANTS_DEACTIVATION))
            body_->forceActivationState(rigid_->neverSleep() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
}

// A plain move leaves the interpolation transform at the old pose, and Bullet divides the
// difference by the step time to get a kinematic body's velocity: 0.1 in 0.02 s gives 5 per
// second.
void PhysicsBody::place(const btTransform& t, bool teleport) {
    motion_->t = t;
    body_->setWorldTransform(t);
    if (teleport) {
        // Without this Bullet derives the jump as a velocity and shoves whatever is near.
        body_->setInterpolationWorldTransform(t);
        body_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
        // A dynamic body carries its own velocity through a teleport; a kinematic one has only the
        // speed of its last move, which no longer applies.
        if (!isDynamic()) {
            body_->setLinearVelocity(btVector3(0, 0, 0));
            body_->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
}

PhysicsBody::Sync PhysicsBody::syncFromObject(float teleportDistance) {
    SceneObject& o = object();
    PlacementKey k = placementKey(o);
    // This return and the next leave key_ and layer_ untouched, so the same answer repeats until
    // the caller acts.
    if (lone_ && k.structure != key_.structure) return Sync::needsResolve;
    if (o.layer() != layer_) return Sync::needsRebuild;
    if (k.placement == key_.placement) return Sync::unchanged;
    // With the key stored here, a scale change is reported only once and the caller must not drop
    // it.
    key_ = k;
    if (o.worldScale() != scale_) return Sync::needsRebuild;
    Vec3 p = o.position();
    Quat r = o.rotation();
    if (p == lastPos_ && r == lastRot_) return Sync::unchanged;
    // With a teleportDistance of 2, a kinematic move of 1.5 pushes what it meets, while one of 3
    // jumps. A dynamic body moved by code jumps at any distance.
    bool teleport = isDynamic() || distance(p, lastPos_) > teleportDistance;
    place(toBt(p, r), teleport);
    if (isDynamic()) {
        // Moved by code: it must react to where it is now, even if it was resting.
        rigid_->asleep_ = false;
        body_->forceActivationState(rigid_->neverSleep() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body_->setDeactivationTime(0);
    }
    lastPos_ = p;
    lastRot_ = r;
    return Sync::moved;
}

// Refits colliders that moved relative to the body's object. The scan goes on after a rebuild
// turns out to be needed, so strayed receives every collider that no longer reaches the base; what
// becomes of them is the caller's decision.
PhysicsBody::Sync PhysicsBody::syncChildren(std::vector<Collider*>& strayed) {
    if (!rigid_) return Sync::unchanged;
    SceneObject& base = object();
    Sync result = Sync::unchanged;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Child& ch = children_[i];
        if (!ch.collider || ch.collider->object() == &base) continue;
        PlacementKey k = placementKey(*ch.collider->object(), &base);
        if (!k.reachedStop) {
            strayed.push_back(ch.collider);
            continue;
        }
        if (k == ch.key) continue;
        ch.key = k;
        if (ch.collider->object()->worldScale() != ch.scale) {
            result = Sync::needsRebuild;
            continue;
        }
        // Index i fits because rebuild() fills children_ and the compound together.
        compound_->updateChildTransform(static_cast<int>(i), childTransform(*ch.collider), true);
        // An earlier needsRebuild must not be lowered to moved.
        if (result == Sync::unchanged) result = Sync::moved;
    }
    return result;
}

// Call once per step, since each call shifts the current pose into the previous one.
void PhysicsBody::writeBack() {
    if (!rigid_) return;
    const btTransform& t = body_->getWorldTransform();
    Vec3 p = fromBt(t.getOrigin());
    Quat r = fromBt(t.getRotation()).normalized();
    rigid_->prevPos_ = rigid_->curPos_;
    rigid_->prevRot_ = rigid_->curRot_;
    rigid_->curPos_ = p;
    rigid_->curRot_ = r;
    // A kinematic body is driven by its object and never writes to it; a resting dynamic body also
    // stops here, leaving its object untouched.
    if (!isDynamic() || (p == lastPos_ && r == lastRot_)) return;
    SceneObject& o = object();
    o.setPosition(p);
    o.setRotation(r);
    lastPos_ = p;
    lastRot_ = r;
    // Read after both writes, or the next syncFromObject() would take this pose for a move by code
    // and wake the body.
    key_ = placementKey(o);
}

}  // namespace engine
