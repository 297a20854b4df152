#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigid_body.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* b0 = o0 ? static_cast<PhysicsBody*>(o0->getUserPointer()) : nullptr;
    auto* b1 = o1 ? static_cast<PhysicsBody*>(o1->getUserPointer()) : nullptr;
    if (!b0 || !b1) return true;
    RigidBody* r0 = b0->ownerBody();
    RigidBody* r1 = b1->ownerBody();
    return r0 != r1;  // both null: two static volumes; equal: one body's own parts
}

PhysicsWorld::Impl::Impl() {
    // The street moves every collider every step: finding their new pairs once per step in one
    // tree walk is far cheaper than one walk per moved collider.
    broadphase.m_deferedcollide = true;
    world.setGravity(toBt(gravity));
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world touches its objects when it goes, so take them out first.
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(&b->bt());
    bodies.clear();
}

PhysicsBody& PhysicsWorld::Impl::adopt(std::unique_ptr<PhysicsBody> b) {
    b->slot = bodies.size();
    bodies.push_back(std::move(b));
    return *bodies.back();
}

void PhysicsWorld::Impl::removeFromWorld(PhysicsBody& b) {
    if (!b.inWorld) return;
    world.removeRigidBody(&b.bt());
    b.inWorld = false;
}

void PhysicsWorld::Impl::insert(PhysicsBody& b) {
    if (b.inWorld && b.reviveInPlace()) {
        int layer = b.layer();
        setFilter(b, static_cast<int>(layers::bit(layer)), static_cast<int>(matrix.mask(layer)));
        return;
    }
    removeFromWorld(b);
    b.rebuild();
    int layer = b.layer();
    // Explicit group and mask for every body: Bullet's defaults never pair two kinematic objects.
    auto group = static_cast<int>(layers::bit(layer));
    auto mask = static_cast<int>(matrix.mask(layer));
    world.addRigidBody(&b.bt(), group, mask);
    b.inWorld = true;
    b.applySettings(gravity);
}

void PhysicsWorld::Impl::setFilter(PhysicsBody& b, int group, int mask) {
    btBroadphaseProxy* proxy = b.bt().getBroadphaseHandle();
    if (!proxy) return;
    proxy->m_collisionFilterGroup = group;
    proxy->m_collisionFilterMask = mask;
    // Pairs made under the old filter would live on: drop them, the next step finds the allowed ones.
    broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, &dispatcher);
}

namespace {
// Hidden colliders wait as points on a grid this far below the scene: well apart from each other and
// from anything shown, yet near enough that rays cut at the edge of the world keep their precision.
constexpr float kHiddenDepth = 1000.0f;
constexpr std::size_t kHiddenRow = 64;

btTransform hiddenSpot(std::size_t slot) {
    btTransform t = btTransform::getIdentity();
    t.setOrigin(btVector3(static_cast<btScalar>(slot % kHiddenRow), -kHiddenDepth,
                          static_cast<btScalar>(slot / kHiddenRow)));
    return t;
}
}  // namespace

void PhysicsWorld::Impl::hide(PhysicsBody& b) {
    b.hidden = true;
    if (b.rebuildQueued) {
        b.rebuildQueued = false;
        rebuilds.erase(std::remove(rebuilds.begin(), rebuilds.end(), &b), rebuilds.end());
    }
    if (!b.inWorld) return;
    // Group and mask zero: the pair filter and every query skip it. Left where it was, among the
    // shown colliders, it would still cost the broadphase a test against each of them every step.
    setFilter(b, 0, 0);
    b.stowAway(hiddenSpot(b.slot), hiddenShape);
}

void PhysicsWorld::Impl::destroyBody(PhysicsBody& b) {
    removeFromWorld(b);
    rebuilds.erase(std::remove(rebuilds.begin(), rebuilds.end(), &b), rebuilds.end());
    if (RigidBody* r = b.rigidBody()) r->body_ = nullptr;
    std::size_t slot = b.slot;
    if (slot + 1 != bodies.size()) {
        std::swap(bodies[slot], bodies.back());
        bodies[slot]->slot = slot;
    }
    bodies.pop_back();
}

void PhysicsWorld::Impl::queueRebuild(PhysicsBody& b) {
    if (b.rebuildQueued || b.hidden) return;
    b.rebuildQueued = true;
    rebuilds.push_back(&b);
}

void PhysicsWorld::Impl::detach(Collider& c) {
    PhysicsBody* b = c.body_;
    if (!b) return;
    c.body_ = nullptr;
    if (b->lone() == &c) {
        destroyBody(*b);
    } else {
        b->removeCollider(c);
        queueRebuild(*b);
    }
}

RigidBody* PhysicsWorld::Impl::nearestBody(const Collider& c) const {
    for (SceneObject* o = c.object(); o; o = o->parent())
        if (auto* rb = o->get<RigidBody>())
            if (rb->isActive() && rb->body_) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::markCollidersBelow(RigidBody& b) {
    scratch.clear();
    if (b.object()) b.object()->collectInChildren(scratch, false);
    for (Collider* c : scratch)
        if (c->isActive() && !c->queued_) {
            c->queued_ = true;
            dirtyColliders.push_back(c);
        }
}

void PhysicsWorld::Impl::resolve(Collider& c) {
    RigidBody* owner = nearestBody(c);
    if (c.isTrigger() || !owner) {
        PhysicsBody* b = c.body_;
        if (b && b->lone() == &c && b->ownerBody() == owner) {
            b->hidden = false;
            queueRebuild(*b);
            return;
        }
        detach(c);
        PhysicsBody& fresh = adopt(std::make_unique<PhysicsBody>(c, owner));
        c.body_ = &fresh;
        queueRebuild(fresh);
        return;
    }
    PhysicsBody& target = *owner->body_;
    if (c.body_ != &target) {
        detach(c);
        target.addCollider(c);
        c.body_ = &target;
    }
    queueRebuild(target);
}

void PhysicsWorld::Impl::flush() {
    if (!dirtyBodies.empty()) {
        auto& pending = flushingBodies;
        pending.swap(dirtyBodies);
        for (RigidBody* rb : pending) {
            if (!rb->isActive()) continue;
            if (!rb->body_) rb->body_ = &adopt(std::make_unique<PhysicsBody>(*rb));
            queueRebuild(*rb->body_);
            markCollidersBelow(*rb);
        }
        pending.clear();
    }
    if (!dirtyColliders.empty()) {
        auto& pending = flushingColliders;
        pending.swap(dirtyColliders);
        for (Collider* c : pending) {
            c->queued_ = false;
            if (c->isActive()) resolve(*c);
        }
        pending.clear();
    }
    if (!rebuilds.empty()) {
        auto& pending = flushingRebuilds;
        pending.swap(rebuilds);
        for (PhysicsBody* b : pending) {
            b->rebuildQueued = false;
            insert(*b);
        }
        pending.clear();
    }
}

void PhysicsWorld::Impl::syncPlacements() {
    scratch.clear();
    for (auto& owned : bodies) {
        PhysicsBody& b = *owned;
        if (b.rebuildQueued || b.hidden) continue;
        switch (b.syncFromObject(teleportDistance)) {
            case PhysicsBody::Sync::needsResolve:
                if (Collider* c = b.lone()) scratch.push_back(c);
                break;
            case PhysicsBody::Sync::needsRebuild: queueRebuild(b); break;
            default: break;
        }
        if (b.rigidBody() && b.syncChildren(scratch) == PhysicsBody::Sync::needsRebuild) queueRebuild(b);
    }
    for (Collider* c : scratch)
        if (!c->queued_) {
            c->queued_ = true;
            dirtyColliders.push_back(c);
        }
}

void PhysicsWorld::Impl::prepare(bool forQuery) {
    flush();
    syncPlacements();
    flush();
    if (forQuery) world.updateAabbs();
}

float PhysicsWorld::Impl::reach(Vec3 origin) const {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    Vec3 a = fromBt(lo), b = fromBt(hi);
    Vec3 far{std::max(std::abs(origin.x - a.x), std::abs(origin.x - b.x)),
             std::max(std::abs(origin.y - a.y), std::abs(origin.y - b.y)),
             std::max(std::abs(origin.z - a.z), std::abs(origin.z - b.z))};
    return far.length() + 1.0f;
}

// ---- PhysicsWorld -------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Runtime&) : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(Vec3 g) {
    impl_->gravity = g;
    impl_->world.setGravity(toBt(g));
    // Bullet only updates awake bodies; sleeping ones must not wake to the old gravity.
    for (auto& b : impl_->bodies)
        if (b->inWorld && b->isDynamic()) b->applySettings(g);
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    impl_->matrix.set(a, b, collide);
    // Masks live in the broadphase proxies: re-add the bodies of both layers.
    for (auto& body : impl_->bodies)
        if (body->layer() == a || body->layer() == b) impl_->queueRebuild(*body);
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->matrix.collides(a, b); }

float PhysicsWorld::teleportDistance() const { return impl_->teleportDistance; }
void PhysicsWorld::setTeleportDistance(float metres) { impl_->teleportDistance = std::max(0.0f, metres); }

void PhysicsWorld::physicsStep(float dt) {
    Impl& m = *impl_;
    m.prepare(false);
    for (auto& b : m.bodies)
        if (b->isDynamic()) b->stepVelocity = fromBt(b->bt().getLinearVelocity());
    m.world.stepSimulation(dt, 0);
    for (auto& b : m.bodies) {
        if (!b->isDynamic()) b->stepVelocity = fromBt(b->bt().getLinearVelocity());
        if (b->rigidBody()) b->writeBack();
    }
    m.contacts.collect(m.dispatcher);
    m.contacts.deliver();
}

void PhysicsWorld::endOfFrame() { impl_->contacts.deliver(); }

void PhysicsWorld::sceneUnloaded() { impl_->contacts.deliver(); }

void PhysicsWorld::colliderChanged(Collider& c) {
    if (c.queued_) return;
    c.queued_ = true;
    impl_->dirtyColliders.push_back(&c);
}

void PhysicsWorld::colliderRemoved(Collider& c) {
    Impl& m = *impl_;
    if (c.queued_) {
        c.queued_ = false;
        m.dirtyColliders.erase(std::remove(m.dirtyColliders.begin(), m.dirtyColliders.end(), &c),
                               m.dirtyColliders.end());
    }
    m.contacts.forget(c);
    // Pickups and barriers are hidden and shown again all the time: a lone one keeps its body.
    if (c.body_ && c.body_->lone() == &c) m.hide(*c.body_);
    else m.detach(c);
}

void PhysicsWorld::colliderDestroyed(Collider& c) {
    impl_->detach(c);  // a lone body goes with its collider
    colliderRemoved(c);
}

void PhysicsWorld::bodyChanged(RigidBody& b) {
    auto& list = impl_->dirtyBodies;
    if (std::find(list.begin(), list.end(), &b) == list.end()) list.push_back(&b);
}

void PhysicsWorld::bodyRemoved(RigidBody& b) {
    Impl& m = *impl_;
    m.dirtyBodies.erase(std::remove(m.dirtyBodies.begin(), m.dirtyBodies.end(), &b), m.dirtyBodies.end());
    PhysicsBody* body = b.body_;
    if (!body) return;
    // Keep the motion for a later return to the world.
    b.velocity_ = fromBt(body->bt().getLinearVelocity());
    b.angularVelocity_ = fromBt(body->bt().getAngularVelocity());
    for (Collider* c : body->colliders()) c->body_ = nullptr;
    m.destroyBody(*body);
    // Its colliders (and triggers it owned) now stand alone or join a body further up.
    m.markCollidersBelow(b);
}

}  // namespace engine
