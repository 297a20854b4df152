/*
 * Finds the reading direction of mixed text and the order in which to draw it. resolveBidiLevels
 * gives each character of a paragraph a level, even for left-to-right and odd for right-to-left.
 * visualOrder then takes the levels of one line's pieces and returns their order on screen.
 */
#include "platform/desktop/text/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace engine::text {

BidiLevels resolveBidiLevels(std::u32string_view paragraph) {
    BidiLevels out;
    // Filled with zeros first, so the early returns still hand back one level per character.
    out.levels.assign(paragraph.size(), 0);
    if (paragraph.empty()) return out;
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // A neutral start lets FriBidi choose the direction from the text and write it back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        return out;  // FriBidi only fails on allocation; plain left-to-right is the sane fallback
    }
    out.paragraphLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
    std::copy(levels.begin(), levels.end(), out.levels.begin());
    return out;
}

std::vector<size_t> visualOrder(const std::vector<int>& levels) {
    std::vector<size_t> order(levels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (levels.empty()) return order;
    const int highest = *std::max_element(levels.begin(), levels.end());
    int lowestOdd = *std::min_element(levels.begin(), levels.end());
    // Even levels need no pass of their own: a lowest level of 2 becomes 3, so pieces all at level
    // 2 stay in order.
    if (lowestOdd % 2 == 0) ++lowestOdd;
    // Levels {0, 1, 2, 2, 1}: the pass for 2 gives 0 1 3 2 4, then the pass for 1 gives 0 4 2 3 1.
    for (int level = highest; level >= lowestOdd; --level) {
        size_t i = 0;
        while (i < order.size()) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace engine::text
