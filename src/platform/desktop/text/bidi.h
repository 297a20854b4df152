#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::text {

struct BidiLevels {
    int paragraphLevel = 0;  // 0 left-to-right, 1 right-to-left (taken from the first strong character)
    std::vector<int> levels;  // one embedding level per character
};

// Resolves embedding levels of one paragraph (no line breaks inside) with FriBidi.
BidiLevels resolveBidiLevels(std::u32string_view paragraph);

// Visual order of a line's pieces given each piece's level, per rule L2: from the highest level down
// to the lowest odd one, every maximal sequence at that level or above is reversed.
// Returns indices into `levels`, left to right.
std::vector<size_t> visualOrder(const std::vector<int>& levels);

}  // namespace engine::text
