/*
 * Provides rectangle overlap and affine maps, and uses the maps to place a UiFrame's local rect in
 * canvas units.
 */
#include "platform/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiRectF UiRectF::intersect(const UiRectF& o) const {
    Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    Vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
    // Rectangles that only share an edge pass this test and give an overlap of zero width or
    // height.
    if (hi.x < lo.x || hi.y < lo.y) return {lo, {0, 0}};
    return {lo, hi - lo};
}

UiAffine UiAffine::operator*(const UiAffine& o) const {
    UiAffine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // o runs first, so its translation goes through this whole map, translation included.
    r.t = apply(o.t);
    return r;
}

UiAffine UiAffine::inverse() const {
    float det = a * d - b * c;
    // An axis scaled to 0 makes det 0, and dividing by it would give infinities.
    if (std::fabs(det) < 1e-12f) return {};
    UiAffine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Solving p' = M p + t for p gives a translation of -M⁻¹ t, so r's linear part must be filled
    // in before this line.
    r.t = r.applyLinear(t) * -1.0f;
    return r;
}

std::array<Vec2, 4> UiFrame::canvasCorners() const {
    Vec2 lo = local.min, hi = local.max();
    return {toCanvas.apply(lo), toCanvas.apply({hi.x, lo.y}), toCanvas.apply(hi), toCanvas.apply({lo.x, hi.y})};
}

UiRectF UiFrame::canvasBounds() const {
    auto c = canvasCorners();
    Vec2 lo = c[0], hi = c[0];
    // Under rotation any corner can be the outermost, so all four are compared.
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

}  // namespace engine
