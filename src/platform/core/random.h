#pragma once
#include <cstdint>

namespace engine::random {

// One process-wide generator so a run is repeatable from its seed.
void seed(std::uint64_t s);
// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
// Uniform float in [minInclusive, maxInclusive].
float range(float minInclusive, float maxInclusive);
// Uniform float in [0, 1].
float value();

}  // namespace engine::random
