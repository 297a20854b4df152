/*
 * Folds an object and its parents, from the object upward, into two running hashes, so one
 * comparison tells whether something on the chain moved or was re-parented. Each object's address
 * feeds both hashes, its placement version only one.
 */
#include "platform/physics/placement_key.h"

#include "platform/core/scene_object.h"

namespace engine {

namespace {
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    // splitmix64 finaliser over the running value: cheap and spreads every input bit.
    std::uint64_t z = h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

PlacementKey placementKey(const SceneObject& object, const SceneObject* stopAt) {
    PlacementKey key;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // The stop object itself is not hashed; if the walk never meets it, reachedStop stays
        // false.
        if (o == stopAt) {
            key.reachedStop = true;
            break;
        }
        auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(o));
        key.structure = mix(key.structure, id);
        key.placement = mix(mix(key.placement, id), o->placementVersion());
    }
    return key;
}

}  // namespace engine
