#pragma once
#include <string_view>
#include <vector>

namespace engine::text {

// Characters [start, end) of a paragraph on one line; [start, inkEnd) without the trailing spaces,
// which neither show nor count towards the line's width.
struct LineRange {
    size_t start = 0, inkEnd = 0, end = 0;
    float width = 0.0f;
};

// May a line start at `text[at]`? After spaces, and between CJK characters (except before closing
// punctuation or after opening brackets).
bool canBreakBefore(std::u32string_view text, size_t at);

// Greedy line filling in logical order. A word longer than the line is cut at a cluster boundary.
// maxWidth <= 0 means no limit.
std::vector<LineRange> breakLines(std::u32string_view text, const std::vector<float>& advances,
                                  const std::vector<bool>& clusterStart, float maxWidth);

}  // namespace engine::text
