#pragma once
#include <array>

#include "platform/core/math.h"

namespace engine {

// Axis 0 is x, axis 1 is y: lets layout and scrolling run one loop over both axes.
inline float& axisRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float axisValue(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// An axis-aligned rectangle: lower-left corner and size (y up, like window pixels).
struct UiRectF {
    Vec2 min;
    Vec2 size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    UiRectF intersect(const UiRectF& o) const;
    bool operator==(const UiRectF&) const = default;
};

// A 2D affine map p' = M p + t with M = [a c; b d] (columns are the images of the x and y axes).
struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    UiAffine operator*(const UiAffine& o) const;  // this after o
    UiAffine inverse() const;                    // identity when singular
};

// Where a UI rectangle is: its rect in its own space (origin at its pivot) and the map to canvas units.
struct UiFrame {
    UiAffine toCanvas;
    UiRectF local;
    // Corners in canvas units: lower-left, lower-right, upper-right, upper-left.
    std::array<Vec2, 4> canvasCorners() const;
    // Axis-aligned bounds of the corners in canvas units.
    UiRectF canvasBounds() const;
    bool containsCanvasPoint(Vec2 p) const { return local.contains(toCanvas.inverse().apply(p)); }
};

}  // namespace engine
