/*
 * Keeps one mask per layer and writes each change to both layers' rows, so collides(a, b) equals
 * collides(b, a).
 */
#include "platform/physics/layer_collision_matrix.h"

namespace engine {

LayerCollisionMatrix::LayerCollisionMatrix() {
    for (auto& r : rows_) r = kAllLayers;
}

void LayerCollisionMatrix::set(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collide) {
        rows_[a] |= layers::bit(b);
        rows_[b] |= layers::bit(a);
    } else {
        rows_[a] &= ~layers::bit(b);
        rows_[b] &= ~layers::bit(a);
    }
}

// A layer outside 0 to 31 collides with nothing, matching set(), which ignores it.
bool LayerCollisionMatrix::collides(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (rows_[a] & layers::bit(b)) != 0;
}

LayerMask LayerCollisionMatrix::mask(int layer) const { return layer >= 0 && layer < 32 ? rows_[layer] : 0; }

}  // namespace engine
