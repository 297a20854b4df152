/*
 * Derives the canvas scale from the window and reference sizes, and the canvas size from that
 * scale.
 */
#include "platform/ui/ui_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/ui/ui_system.h"

namespace engine {

float UiCanvas::scaleFor(Vec2 window, Vec2 reference, float match) {
    if (window.x <= 0 || window.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blending logarithms averages ratios: a 960 × 800 window on a 480 × 800 reference gives 1 and
    // 0, so match 0.5 yields 2^0.5, about 1.41.
    float logW = std::log2(window.x / reference.x);
    float logH = std::log2(window.y / reference.y);
    return std::exp2(lerp(logW, logH, clamp01(match)));
}

void UiCanvas::onCreate() { runtime().system<UiSystem>(); }

Vec2 UiCanvas::windowSize() const { return runtime().input().screenSize(); }

float UiCanvas::scaleFactor() const {
    const Vec2 window = windowSize();
    // A window or reference without area falls through to scaleFor(), which returns 1, so
    // canvasSize() does not divide by zero.
    if (fitInside && window.x > 0 && window.y > 0 && referenceResolution.x > 0 && referenceResolution.y > 0)
        return std::min(window.x / referenceResolution.x, window.y / referenceResolution.y);
    return scaleFor(window, referenceResolution, matchWidthOrHeight);
}

Vec2 UiCanvas::canvasSize() const { return windowSize() / scaleFactor(); }

}  // namespace engine
