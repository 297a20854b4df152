#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
}

// Keeps the hero in view under anything overhead (a tunnel roof, a bridge deck): while the main
// camera is at or above the underside of `overhead` and over its length, `overhead` is hidden, so the
// camera never looks out from inside a slab that fills the whole screen. Seen from below or from
// above (a jetpack flight), the structure stays as it is.
class OverheadClearance : public engine::Cloneable<OverheadClearance> {
public:
    engine::Handle<engine::SceneObject> overhead;
    float undersideY = 0;   // height of the underside above this object's origin
    float halfLength = 0;   // half the covered stretch along z, around this object's origin
    float margin = 0.6f;    // how close under the underside the camera may come before it is hidden

    void onFrame() override;
};
