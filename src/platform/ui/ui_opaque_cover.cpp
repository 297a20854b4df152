#include "platform/ui/ui_opaque_cover.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_image.h"

namespace engine {

namespace {

// Pixels are sampled at their centres: an edge less than half a pixel inside the window (a canvas
// scale's rounding) still covers every pixel.
constexpr float kSlack = 0.5f;

bool Covers(UiRectF r, Vec2 window) {
    return r.min.x <= kSlack && r.min.y <= kSlack && r.min.x + r.size.x >= window.x - kSlack &&
           r.min.y + r.size.y >= window.y - kSlack;
}

bool Same(float a, float b) { return std::fabs(a - b) < 0.01f; }

bool HidesWindow(const UiDrawItem& item, Vec2 window) {
    if (item.kind != UiDrawItem::Kind::image || !item.image || item.image->sprite || item.gradient) return false;
    if (item.image->type == UiImage::Type::filled || item.color.a < 1) return false;
    if (item.clipped && !Covers(item.clipRect, window)) return false;
    // Lower-left, lower-right, upper-right, upper-left: axis-aligned when the edges pair up.
    const auto& c = item.corners;
    if (!Same(c[0].x, c[3].x) || !Same(c[1].x, c[2].x) || !Same(c[0].y, c[1].y) || !Same(c[2].y, c[3].y)) return false;
    const Vec2 lo{std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y)};
    const Vec2 hi{std::max(c[0].x, c[1].x), std::max(c[0].y, c[3].y)};
    return Covers({lo, hi - lo}, window);
}

}  // namespace

std::optional<std::size_t> LastOpaqueCover(const std::vector<UiDrawItem>& items, Vec2 window) {
    for (std::size_t i = items.size(); i-- > 0;)
        if (HidesWindow(items[i], window)) return i;
    return std::nullopt;
}

}  // namespace engine
