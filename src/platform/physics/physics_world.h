#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/physics/ray_hit.h"

namespace engine {

class Collider;
class RigidBody;

// The 3D physics of a runtime (Bullet underneath), created on first use through rt.system<>().
// Each physics step it moves kinematic bodies and lone colliders to their objects' placements,
// steps the simulation, writes dynamic bodies back to their objects and then calls the contact and
// trigger hooks of the components on both sides (the object holding the rigid body, or the
// collider's own object when it has none). Lone colliders are static volumes that follow their
// objects: two of them never pair with each other. A compound body filters its pairs by its own
// object's layer; queries test each collider's own layer.
class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Runtime& rt);
    ~PhysicsWorld() override;

    Vec3 gravity() const;
    void setGravity(Vec3 g);
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    // A kinematic body or lone collider moved further than this in one step is taken as teleported
    // and gets no speed from the jump.
    float teleportDistance() const;
    void setTeleportDistance(float metres);

    // Queries see every collider at its object's current placement. Triggers are skipped unless
    // asked for. An infinite distance reaches the whole world.
    std::optional<RayHit> rayCast(Vec3 origin, Vec3 direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask layerMask = kAllLayers, bool includeTriggers = false);
    // Every collider along the ray, nearest first.
    std::vector<RayHit> rayCastAll(Vec3 origin, Vec3 direction,
                                   float maxDistance = std::numeric_limits<float>::infinity(),
                                   LayerMask layerMask = kAllLayers, bool includeTriggers = false);
    // Colliders whose volume really touches the sphere (not just its bounding box).
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, LayerMask layerMask = kAllLayers,
                                         bool includeTriggers = false);
    // The same into `out` (emptied first), for callers that query every step and keep the buffer.
    void overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask layerMask = kAllLayers,
                       bool includeTriggers = false);

    void physicsStep(float dt) override;
    void endOfFrame() override;
    void sceneUnloaded() override;

    // Called by the components.
    void colliderChanged(Collider& c);    // shown, enabled or reshaped
    void colliderRemoved(Collider& c);    // hidden or disabled
    void colliderDestroyed(Collider& c);
    void bodyChanged(RigidBody& b);
    void bodyRemoved(RigidBody& b);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The physics of the current runtime.
inline PhysicsWorld& physicsWorld() { return Runtime::current().system<PhysicsWorld>(); }

}  // namespace engine
