// Ray casts and sphere overlaps of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {

namespace {

// The cast is unchecked: each object the queries meet must keep its PhysicsBody in the user
// pointer, and another kind of pointer there would be misread. A null object or a null pointer
// comes back as null, which the callers test for.
PhysicsBody* bodyOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}

// Layer and trigger tests shared by the queries: the broadphase proxy carries the body's layer,
// each hit collider is then checked against its own object's layer.
struct QueryFilter {
    LayerMask mask;
    bool includeTriggers;
    bool proxyPasses(const btBroadphaseProxy* proxy) const {
        // A hidden body's proxy has group zero, so it shares no bit with any mask and is skipped
        // even when every layer is asked for.
        if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask)) return false;
        PhysicsBody* b = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return b && (includeTriggers || !b->isTrigger());
    }
    // Runs after proxyPasses() has accepted the body's layer, so a collider on a different layer
    // from its body is reported only when the mask holds both bits. An index that maps to no
    // collider gives null, and the hit is dropped.
    Collider* collider(const btCollisionObject* o, int childIndex) const {
        PhysicsBody* b = bodyOf(o);
        Collider* c = b ? b->colliderAt(childIndex) : nullptr;
        if (!c || !c->object() || !(layers::bit(c->object()->layer()) & mask)) return nullptr;
        return c;
    }
};

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(QueryFilter f, bool closestOnly) : filter(f), closestOnly(closestOnly) {}
    struct Hit {
        float fraction;
        Vec3 normal;
        Collider* collider;
    };
    QueryFilter filter;
    bool closestOnly;
    std::vector<Hit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.proxyPasses(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child index in the triangle index. Without shape
        // info the -1 maps to no collider.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.collider(r.m_collisionObject, child);
        // Returning the unchanged fraction lets the ray go on through a rejected collider, so it
        // cannot hide an accepted one behind it.
        if (!c) return m_closestHitFraction;
        // A local normal is only rotated into the world: it is a direction, so the object's
        // position must not be added.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Hit hit{r.m_hitFraction, fromBt(n).normalized(), c};
        if (!closestOnly) {
            hits.push_back(hit);
            return m_closestHitFraction;  // keep the whole ray
        }
        // No comparison is needed, since Bullet reports a hit only if it is nearer than
        // m_closestHitFraction. After a hit at 0.4 one at 0.25 replaces it, while one at 0.6 is
        // not reported.
        hits.assign(1, hit);
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct CandidateCollector : btBroadphaseAabbCallback {
    CandidateCollector(QueryFilter f, std::vector<const btCollisionObject*>& out) : filter(f), out(out) {}
    QueryFilter filter;
    std::vector<const btCollisionObject*>& out;

    bool process(const btBroadphaseProxy* proxy) override {
        if (filter.proxyPasses(proxy)) out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Whether a sphere touches a convex part placed at `t`. The volumes colliders make are solved
// exactly; anything else goes through the general convex test.
bool sphereTouches(const btVector3& center, float radius, const btConvexShape& shape, const btTransform& t) {
    // The inverse holds for rotation and translation without scale, so distances stay the same in
    // the part's frame and the radius can be used as it is.
    btVector3 local = t.invXform(center);
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = radius + static_cast<const btSphereShape&>(shape).getRadius();
            return local.length2() <= r * r;
        }
        case BOX_SHAPE_PROXYTYPE: {
            // Bullet stores a box shrunk by its margin; this call gives the full size. With half
            // extents of 1 and a local centre of (3, 0.5, 0), the nearest point is (1, 0.5, 0), 2
            // away, so a radius of 2 just touches. A centre inside the box is its own nearest
            // point and touches at distance 0.
            btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            btVector3 nearest(btClamped(local.x(), -h.x(), h.x()), btClamped(local.y(), -h.y(), h.y()),
                              btClamped(local.z(), -h.z(), h.z()));
            return (local - nearest).length2() <= radius * radius;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            int axis = capsule.getUpAxis();
            // The half height covers only the segment between the cap centres; the caps come in
            // through the radius added below.
            float half = capsule.getHalfHeight();
            btVector3 nearest(0, 0, 0);
            nearest[axis] = btClamped(local[axis], -half, half);
            float r = radius + capsule.getRadius();
            return (local - nearest).length2() <= r * r;
        }
        default: {
            btSphereShape probe(radius);
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver depth;
            btGjkPairDetector gjk(&probe, &shape, &simplex, &depth);
            btDiscreteCollisionDetectorInterface::ClosestPointInput in;
            in.m_transformA.setIdentity();
            in.m_transformA.setOrigin(center);
            in.m_transformB = t;
            btPointCollector out;
            gjk.getClosestPoints(in, out, nullptr);
            // The penetration solver reports overlap as a negative distance. No result counts as
            // no touch.
            return out.m_hasResult && out.m_distance <= 0;
        }
    }
}

}  // namespace

std::vector<RayHit> PhysicsWorld::rayCastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                             bool includeTriggers) {
    Impl& m = *impl_;
    Vec3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (dir == Vec3{} || !(maxDistance > 0)) return {};
    // Must come before reach(), which reads the broadphase bounds: this applies pending changes,
    // follows moved objects and refreshes their boxes, so the ray sees the scene as it is now and
    // not as of the last step.
    m.prepare(true);
    // A ray is cut at the edge of the world: an endless one would lose all float precision.
    float length = std::isfinite(maxDistance) ? std::min(maxDistance, m.reach(origin)) : m.reach(origin);
    btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    RayCollector cb({layerMask, includeTriggers}, false);
    m.world.rayTest(from, to, cb);
    std::vector<RayHit> out;
    for (auto& h : cb.hits) {
        float d = h.fraction * length;
        if (d > maxDistance) continue;
        out.push_back({origin + dir * d, h.normal, d, Handle<Collider>(h.collider)});
    }
    // Bullet reports hits in the order it visits objects, not by distance. Hits at equal distance
    // end up in no fixed order.
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return out;
}

std::optional<RayHit> PhysicsWorld::rayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                            bool includeTriggers) {
    Impl& m = *impl_;
    Vec3 dir = direction.normalized();
    if (dir == Vec3{} || !(maxDistance > 0)) return std::nullopt;
    m.prepare(true);
    float length = std::isfinite(maxDistance) ? std::min(maxDistance, m.reach(origin)) : m.reach(origin);
    RayCollector cb({layerMask, includeTriggers}, true);
    m.world.rayTest(toBt(origin), toBt(origin + dir * length), cb);
    if (cb.hits.empty()) return std::nullopt;
    const auto& h = cb.hits.front();
    // The fraction refers to the full length given to rayTest, even though nearer hits shortened
    // the search: 0.25 of a 40 long ray is a distance of 10.
    float d = h.fraction * length;
    return RayHit{origin + dir * d, h.normal, d, Handle<Collider>(h.collider)};
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, LayerMask layerMask,
                                                   bool includeTriggers) {
    std::vector<Collider*> out;
    overlapSphere(center, radius, out, layerMask, includeTriggers);
    return out;
}

void PhysicsWorld::overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask layerMask,
                                 bool includeTriggers) {
    Impl& m = *impl_;
    out.clear();
    // The output is already cleared, so a zero, negative or NaN radius leaves it empty instead of
    // holding an earlier result.
    if (!(radius > 0)) return;
    m.prepare(true);
    // Bullet's own contact test builds and frees pair state per object it meets; the parts are
    // tested here directly, which needs no memory beyond the two buffers.
    QueryFilter filter{layerMask, includeTriggers};
    m.candidates.clear();
    btVector3 c = toBt(center);
    btVector3 r(radius, radius, radius);
    CandidateCollector collector(filter, m.candidates);
    // This only compares boxes and lets too much through: with radius 1, a corner at (0.9, 0.9,
    // 0.9) from the centre lies inside the box but about 1.56 away. The part tests below settle
    // it.
    m.broadphase.aabbTest(c - r, c + r, collector);
    for (const btCollisionObject* o : m.candidates) {
        const btCollisionShape* shape = o->getCollisionShape();
        if (!shape || !shape->isCompound()) continue;
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            const btCollisionShape* part = compound.getChildShape(i);
            // sphereTouches() takes convex shapes only, and the cast below relies on this check.
            if (!part->isConvex()) continue;
            // The child's placement is relative to the body, so the body's transform has to come
            // first in the product.
            btTransform t = o->getWorldTransform() * compound.getChildTransform(i);
            if (!sphereTouches(c, radius, *static_cast<const btConvexShape*>(part), t)) continue;
            Collider* hit = filter.collider(o, i);
            // Several touching parts may map to one collider, which is listed once. The search is
            // linear in the hits found so far.
            if (hit && std::find(out.begin(), out.end(), hit) == out.end()) out.push_back(hit);
        }
    }
}

}  // namespace engine
