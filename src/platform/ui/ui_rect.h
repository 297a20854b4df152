#pragma once
#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

class UiCanvas;

// The rectangle of a UI object, placed by the usual anchor model inside its parent's rectangle:
//   anchor box = parent rect's min + parent size × [anchorMin, anchorMax]
//   size       = anchor box size + sizeDelta
//   pivot point= anchor box min + anchor box size × pivot + anchoredPosition + object local position
// and the rect spans size around the pivot point (pivot 0 = left/bottom edge, 1 = right/top edge).
// The scene object's local position (x, y) is an extra offset on top of anchoredPosition, so objects
// created "at a point" under a UI parent and animated positions both move the rect; its local scale
// and rotation (about z; other axes are projected flat) apply around the pivot.
// The parent is the nearest ancestor with a UiRect; an object carrying the UiCanvas spans the whole
// canvas whatever its own fields say. Units are canvas units (see UiCanvas) unless named pixels.
class UiRect : public Cloneable<UiRect> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Sets both anchors to the parent's corners with zero margins (fills the parent).
    void stretchToParent();
    // Width and height of the rect (before the object's scale).
    Vec2 size() const { return frame().local.size; }
    // Sets sizeDelta so the rect gets this size with the current parent and anchors.
    void setSize(Vec2 size);

    // Resolved placement through the parent chain.
    UiFrame frame() const;
    // Corners in canvas units / window pixels: lower-left, lower-right, upper-right, upper-left.
    std::array<Vec2, 4> canvasCorners() const { return frame().canvasCorners(); }
    std::array<Vec2, 4> pixelCorners() const;
    // Axis-aligned bounds in canvas units / window pixels.
    UiRectF rectInCanvas() const { return frame().canvasBounds(); }
    UiRectF rectInPixels() const;
    // The pivot point in canvas units.
    Vec2 canvasPivot() const { return frame().toCanvas.t; }
    bool containsPixel(Vec2 pixel) const;

    // The canvas this rect belongs to (the UiCanvas on its top-most ancestor), or nullptr.
    UiCanvas* canvas() const;
    // The nearest ancestor's UiRect, or nullptr.
    UiRect* parentRect() const;

    // The placement of this rect given its parent's resolved frame (used by passes that walk down).
    UiFrame resolve(const UiFrame& parent) const;
    // The frame of a canvas root: the whole canvas, identity map.
    static UiFrame canvasFrame(const UiCanvas& canvas);
};

}  // namespace engine
