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
    // Fitting is monotonic in the size, so the size found last time is confirmed by two probes when
    // it still is the edge (a score's digits change every frame, its box does not).
    const float guess = lastBestFit_;
    if (guess >= lo && guess <= hi && fits(guess) && (guess == hi || !fits(guess + 1))) return guess;
    // Else search the whole sizes.
    if (!fits(lo)) return lastBestFit_ = lo;
    while (lo < hi) {
        float mid = std::floor((lo + hi + 1) / 2);
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lastBestFit_ = lo;
}

}  // namespace engine
