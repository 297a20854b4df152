#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
}

// Keeps the hero in view under anything overhead (a tunnel roof, a bridge deck): while the main
// camera is over its length and at or above its underside and the hero (Modules::mainCharacter) is
// below it, `overhead` is hidden, so the camera never looks from inside or from above at a slab that
// hides the hero. Seen from below, or from above with the hero above too (a flight), it stays.
class OverheadClearance : public engine::Cloneable<OverheadClearance> {
public:
    engine::Handle<engine::SceneObject> overhead;
    float undersideY = 0;   // height of the underside above this object's origin
    float halfLength = 0;   // half the covered stretch along z, around this object's origin
    float margin = 0.6f;    // how close under the underside the camera may come before it is hidden

    void onFrame() override;
};
