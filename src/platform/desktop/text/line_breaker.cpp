/*
 * Splits a shaped paragraph into lines by adding up advances until the next visible character
 * would pass the limit. breakLines remembers the latest cluster start where canBreakBefore agrees,
 * and cuts inside the word when there is none. The ranges follow each other without gaps, and
 * inkWidth measures each one without its trailing spaces.
 */
#include "platform/desktop/text/line_breaker.h"

#include <hb.h>

namespace engine::text {
namespace {

bool isSpace(char32_t c) {
    return c == '\t' || hb_unicode_general_category(hb_unicode_funcs_get_default(), c) ==
                            HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

// Scripts written without spaces between words; Hangul is left out because Korean wraps at spaces.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．・：；？！）」』】〕〉》〙〗ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ"
        U"！），．：；？］｝～.,:;!?)]}%";
    return closing.find(c) != std::u32string_view::npos;
}

bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view opening = U"（「『【〔〈《〘〖［｛([{";
    return opening.find(c) != std::u32string_view::npos;
}

float inkWidth(std::u32string_view text, const std::vector<float>& advances, size_t start, size_t end,
               size_t& inkEnd) {
    inkEnd = end;
    while (inkEnd > start && isSpace(text[inkEnd - 1])) --inkEnd;
    float width = 0.0f;
    for (size_t i = start; i < inkEnd; ++i) width += advances[i];
    return width;
}

}  // namespace

bool canBreakBefore(std::u32string_view text, size_t at) {
    if (at == 0 || at >= text.size()) return false;
    const char32_t before = text[at - 1];
    const char32_t here = text[at];
    // A run of spaces stays with the line before it, so in "a  b" only index 3, the b, may start a
    // line.
    if (isSpace(here)) return false;
    if (isSpace(before)) return true;
    return (isCjk(before) || isCjk(here)) && !noBreakBefore(here) && !noBreakAfter(before);
}

std::vector<LineRange> breakLines(std::u32string_view text, const std::vector<float>& advances,
                                  const std::vector<bool>& clusterStart, float maxWidth) {
    std::vector<LineRange> lines;
    const size_t n = text.size();
    size_t start = 0;
    // The body runs once even for empty text, so a blank paragraph still yields one line.
    do {
        size_t end = n;
        if (maxWidth > 0.0f) {
            float width = 0.0f;
            size_t lastBreak = 0;
            for (size_t i = start; i < n; ++i) {
                // The break is noted before the overflow test, so the overflowing character can
                // itself start the next line. With "ab cd", advances of 10 and a limit of 35, the
                // c at index 3 overflows (30 + 10), lastBreak is 3, and the line is "ab " with a
                // width of 20.
                if (i > start && clusterStart[i] && canBreakBefore(text, i)) lastBreak = i;
                // Spaces may hang past the edge: they are trimmed from the end of the line.
                if (i > start && !isSpace(text[i]) && width + advances[i] > maxWidth) {
                    if (lastBreak > start) {
                        end = lastBreak;
                    } else {
                        // Nothing to break at: cut the word before the cluster that overflows.
                        end = i;
                        while (end > start && !clusterStart[end]) --end;
                        // The first cluster alone is too wide. It is taken whole, since an end
                        // equal to start would keep the outer loop from advancing.
                        if (end == start) {
                            end = i + 1;
                            while (end < n && !clusterStart[end]) ++end;
                        }
                    }
                    break;
                }
                width += advances[i];
            }
        }
        LineRange line;
        line.start = start;
        line.end = end;
        line.width = inkWidth(text, advances, start, end, line.inkEnd);
        lines.push_back(line);
        start = end;
    } while (start < n);
    return lines;
}

}  // namespace engine::text
