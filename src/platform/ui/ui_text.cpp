#include "platform/ui/ui_text.h"

#include <cmath>

namespace engine {

Vec2 UiText::preferredSize(const TextMeasurer& m, float wrapWidth) const {
    TextStyle st = style(fontSize);
    Vec2 unwrapped = m.measure(text, st, 0);
    if (wrapWidth <= 0 || horizontalOverflow == HorizontalOverflow::overflow) return unwrapped;
    return {unwrapped.x, m.measure(text, st, wrapWidth).y};
}

float UiText::resolvedFontSize(const TextMeasurer& m, Vec2 rectSize) const {
    if (!bestFit) return fontSize;
    float lo = std::floor(bestFitMinSize), hi = std::floor(bestFitMaxSize);
    if (hi < lo) hi = lo;
    bool wraps = horizontalOverflow == HorizontalOverflow::wrap;
    auto fits = [&](float size) {
        Vec2 s = m.measure(text, style(size), wraps ? rectSize.x : 0);
        return s.x <= rectSize.x + 1e-3f && s.y <= rectSize.y + 1e-3f;
    };
    // Fitting is monotonic in the size, so search the whole sizes.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        float mid = std::floor((lo + hi + 1) / 2);
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

}  // namespace engine
