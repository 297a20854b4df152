#pragma once
#include "platform/core/math.h"

namespace engine {

class UiCanvas;

// One pointer as the UI hands it to interactive components. Positions are in canvas units of the
// canvas the pressed object belongs to (and window pixels).
struct UiPointer {
    int id = 0;
    Vec2 position;       // now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the previous event to this component
    Vec2 pixelPosition;
    const UiCanvas* canvas = nullptr;
};

}  // namespace engine
