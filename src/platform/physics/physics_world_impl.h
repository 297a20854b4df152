#pragma once
// The state behind PhysicsWorld, shared by its step and query sources. Internal to the physics system.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace engine {

// Broadphase rule on top of the group/mask test: lone colliders (static volumes) never pair with
// each other, and the parts of one body never pair with themselves.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Applies queued registrations and follows every object's placement, so a query or a step sees
    // the scene as it is now. Queries also need the broadphase refreshed; a step does that itself.
    void prepare(bool forQuery);
    void flush();
    void syncPlacements();
    void resolve(Collider& c);
    RigidBody* nearestBody(const Collider& c) const;
    void markCollidersBelow(RigidBody& b);
    void detach(Collider& c);
    // A lone collider leaving the scene keeps its body in the world, pairing with nothing.
    void hide(PhysicsBody& b);
    void setFilter(PhysicsBody& b, int group, int mask);
    void queueRebuild(PhysicsBody& b);
    void insert(PhysicsBody& b);
    void removeFromWorld(PhysicsBody& b);
    PhysicsBody& adopt(std::unique_ptr<PhysicsBody> b);
    void destroyBody(PhysicsBody& b);
    // Distance from `origin` beyond which nothing of the world lies.
    float reach(Vec3 origin) const;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    // What a hidden lone collider is while it waits (see hide()).
    btEmptyShape hiddenShape;
    LayerCollisionMatrix matrix;
    Vec3 gravity{0, -9.81f, 0};
    float teleportDistance = 3.0f;

    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<Collider*> dirtyColliders;
    std::vector<RigidBody*> dirtyBodies;
    std::vector<PhysicsBody*> rebuilds;
    // flush() swaps the queues with these so both buffers keep their capacity from step to step.
    std::vector<Collider*> flushingColliders;
    std::vector<RigidBody*> flushingBodies;
    std::vector<PhysicsBody*> flushingRebuilds;
    std::vector<Collider*> scratch;
    std::vector<const btCollisionObject*> candidates;  // of a sphere query
    ContactTracker contacts;
};

}  // namespace engine
