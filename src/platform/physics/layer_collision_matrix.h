#pragma once
#include "platform/core/layers.h"

namespace engine {

// Which layers collide with which: symmetric, all pairs on at start.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();
    void set(int a, int b, bool collide);
    bool collides(int a, int b) const;
    // The layers that `layer` collides with, as a mask.
    LayerMask mask(int layer) const;

private:
    LayerMask rows_[32];
};

}  // namespace engine
