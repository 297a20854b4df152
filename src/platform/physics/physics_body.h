#pragma once
// One Bullet object of the world: a RigidBody with the colliders that make up its shape, or a lone
// collider (a body-less solid volume, or a trigger) that follows its scene object. Internal to the
// physics system.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/placement_key.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

class PhysicsBody {
public:
    explicit PhysicsBody(RigidBody& body);
    // `owner` is the body a lone trigger belongs to (its contacts go to that body's object), if any.
    PhysicsBody(Collider& lone, RigidBody* owner);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    RigidBody* rigidBody() const { return rigid_; }
    Collider* lone() const { return lone_; }
    // The body whose object receives this one's contacts: the rigid body itself or a trigger's owner.
    RigidBody* ownerBody() const;
    SceneObject& object() const;          // whose placement drives this one
    SceneObject* deliveryObject() const;  // whose components hear about contacts
    bool isTrigger() const;
    bool isDynamic() const;
    int layer() const { return layer_; }

    const std::vector<Collider*>& colliders() const { return colliders_; }
    // Bullet's child index of a contact or hit; -1 and out-of-range indices map to nothing.
    Collider* colliderAt(int childIndex) const;
    void addCollider(Collider& c);
    void removeCollider(Collider& c);

    btRigidBody& bt() { return *body_; }
    const btRigidBody& bt() const { return *body_; }

    // Rebuilds shapes, mass and flags from the components and places the body at its object's
    // current placement without any speed. Call only while the body is out of the world.
    void rebuild();
    // A hidden lone collider waits at `spot` as `standIn` (a point), away from everything shown,
    // so the broadphase spends next to nothing on it.
    void stowAway(const btTransform& spot, btCollisionShape& standIn);
    // Shown again, it keeps its Bullet objects when its volume has not changed since they were
    // built: it only takes its shape back and is placed anew (false: rebuild() is needed).
    bool reviveInPlace();

    enum class Sync { unchanged, moved, needsRebuild, needsResolve };
    // Before a step: follows the object's placement (kinematic bodies and lone colliders move, a
    // dynamic body moved from code is teleported). `needsResolve` asks the world to re-attach the
    // colliders (a parent changed); `needsRebuild` asks for rebuild() (a scale or layer changed).
    Sync syncFromObject(float teleportDistance);
    // Child objects carrying colliders may move relative to the body (a squashed contact volume).
    // Returns the colliders that left the body's subtree.
    Sync syncChildren(std::vector<Collider*>& strayed);
    // After a step: a dynamic body writes its placement to its object.
    void writeBack();
    // Applies friction, bounciness, locks and gravity of the RigidBody in place.
    void applySettings(Vec3 gravity);

    // Velocity to report in contacts: a dynamic body's from before the step (the solver has already
    // stopped it after), a kinematic one's from the step.
    Vec3 stepVelocity;
    bool inWorld = false;
    // A lone collider hidden or disabled: kept in the world but pairing with nothing, so showing it
    // again creates no Bullet objects.
    bool hidden = false;
    bool rebuildQueued = false;
    std::size_t slot = 0;  // index in the world's list

private:
    struct Motion;
    struct Child {
        Collider* collider;
        PlacementKey key;  // relative to the body's object
        Vec3 scale;
        std::uint32_t shapeVersion;
    };
    btTransform childTransform(const Collider& c) const;
    void place(const btTransform& t, bool teleport);
    void settleAtObject();
    void recordPlacement();

    RigidBody* rigid_ = nullptr;
    Collider* lone_ = nullptr;
    Handle<RigidBody> owner_;
    std::vector<Collider*> colliders_;
    std::vector<Child> children_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<Motion> motion_;
    std::unique_ptr<btRigidBody> body_;
    PlacementKey key_;
    Vec3 scale_;
    Vec3 lastPos_;
    Quat lastRot_;
    int layer_ = 0;
};

}  // namespace engine
