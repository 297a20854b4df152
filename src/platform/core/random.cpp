/*
 * Draws every number from one generator, so seed and call order fix the sequence.
 */
#include "platform/core/random.h"

#include <random>

namespace engine::random {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g(0x5eedULL);
    return g;
}
}  // namespace

void seed(std::uint64_t s) { gen().seed(s); }

int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen());
}

float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
}

float value() {
    // A float holds each integer up to 2^24 exactly, and both 0 and 1 can come out.
    return static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(gen())) /
           static_cast<float>(1u << 24);
}

}  // namespace engine::random
