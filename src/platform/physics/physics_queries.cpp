// Ray casts and sphere overlaps of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"

namespace engine {

namespace {

PhysicsBody* bodyOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}

// Layer and trigger tests shared by the queries: the broadphase proxy carries the body's layer,
// each hit collider is then checked against its own object's layer.
struct QueryFilter {
    LayerMask mask;
    bool includeTriggers;
    bool proxyPasses(const btBroadphaseProxy* proxy) const {
        if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask)) return false;
        PhysicsBody* b = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return b && (includeTriggers || !b->isTrigger());
    }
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
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.collider(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Hit hit{r.m_hitFraction, fromBt(n).normalized(), c};
        if (!closestOnly) {
            hits.push_back(hit);
            return m_closestHitFraction;  // keep the whole ray
        }
        hits.assign(1, hit);
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct SphereCollector : btCollisionWorld::ContactResultCallback {
    SphereCollector(QueryFilter f, const btCollisionObject* probe) : filter(f), probe(probe) {}
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.proxyPasses(proxy); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        if (cp.getDistance() > 0) return 0;
        bool probeFirst = w0->getCollisionObject() == probe;
        Collider* c = probeFirst ? filter.collider(w1->getCollisionObject(), i1)
                                 : filter.collider(w0->getCollisionObject(), i0);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

std::vector<RayHit> PhysicsWorld::rayCastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                                             bool includeTriggers) {
    Impl& m = *impl_;
    Vec3 dir = direction.normalized();
    if (dir == Vec3{} || !(maxDistance > 0)) return {};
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
    float d = h.fraction * length;
    return RayHit{origin + dir * d, h.normal, d, Handle<Collider>(h.collider)};
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, LayerMask layerMask,
                                                   bool includeTriggers) {
    Impl& m = *impl_;
    if (!(radius > 0)) return {};
    m.prepare(true);
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBt(center, Quat{}));
    SphereCollector cb({layerMask, includeTriggers}, &probe);
    m.world.contactTest(&probe, cb);
    return cb.found;
}

}  // namespace engine
