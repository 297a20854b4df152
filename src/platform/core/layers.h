#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// Named layers, 32 at most. "Default" is layer 0; the rest are named on first use so the game can
// refer to its layers by name only.
namespace layers {
int index(std::string_view name);            // registers the name when new; -1 when all 32 are taken
const std::string& name(int index);          // "" for an unused index
LayerMask mask(std::initializer_list<std::string_view> names);
inline LayerMask bit(int index) { return index >= 0 && index < 32 ? (1u << index) : 0u; }
}  // namespace layers

}  // namespace engine
