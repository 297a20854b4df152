#pragma once
#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

// Scene-side steps the run lifecycle and the mission boxes share: opening a result page, the chaser's
// restart, clearing the way around a revived hero, and the animation, particle and share-button
// touches on boxes and banners. Each one skips silently when its object or component is missing.
namespace flow_calls {

// Shows a page root, hides the main page and starts the page on the root's child "MainCamera".
void OpenPage(engine::SceneObject* root);

// Every chaser of the run starts following the hero again.
void ChaserReStart();

// Resets and hides the barriers and pickups whose colliders (of the layers in `mask`) lie within
// `radius` of `center`. Tunnel starts and ends always stay; `keepGates` spares the gates too (the
// hero's own revival does, the shared one does not).
void ClearAround(engine::Vec3 center, float radius, engine::LayerMask mask = engine::kAllLayers,
                 bool keepGates = false);

// Animation trigger on an object's state machine, if it has one.
void FireTrigger(engine::SceneObject* obj, const char* trigger);
// Plays a named state of an object's state machine from its start.
void PlayState(engine::SceneObject* obj, const char* state);
// Starts the particle effects on an object (or, failing that, on its children).
void PlayParticles(engine::SceneObject* obj);

}  // namespace flow_calls
