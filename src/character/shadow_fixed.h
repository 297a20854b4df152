#pragma once
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/physics/ray_hit.h"
#include "state/modules.h"

// A flat shadow under the hero: a ray straight down from a point on the hero finds the surface below,
// and one copy of the shadow template is kept on it (or hidden while nothing is below).
class ShadowFixed : public engine::Cloneable<ShadowFixed> {
public:
    ObjectHandle fakeShadow;
    ObjectHandle pointRaycast;
    engine::LayerMask colliderAllow = engine::kAllLayers;
    ObjectHandle shadowShow;
    engine::RayHit hit;

    static constexpr float kRayLength = 50;
    static constexpr float kLift = 0.1f;  // above the surface, so it does not flicker into it

    void SetActiveShadow(bool value);
    void RemoveShadow();

    void onFrame() override;

private:
    static bool Shown(const ObjectHandle& h) { return h && h->shown(); }
};
