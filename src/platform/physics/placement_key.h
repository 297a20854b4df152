#pragma once
#include <cstdint>

namespace engine {

class SceneObject;

// Fingerprints of an object's chain of parents. `placement` changes whenever the placement of the
// object or of any parent changes (or the chain itself); `structure` changes only when the chain of
// parents does. Walking stops below `stopAt` (exclusive), which then must be on the chain.
struct PlacementKey {
    std::uint64_t placement = 0;
    std::uint64_t structure = 0;
    bool reachedStop = false;
    bool operator==(const PlacementKey&) const = default;
};

PlacementKey placementKey(const SceneObject& object, const SceneObject* stopAt = nullptr);

}  // namespace engine
