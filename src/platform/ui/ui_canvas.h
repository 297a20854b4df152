#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// The root of a UI tree. Its children are laid out on a reference screen (480 × 800 by default) that
// is scaled to the window:
//   scale = 2 ^ lerp(log2(windowW / refW), log2(windowH / refH), matchWidthOrHeight)
// so 0 keeps the reference width across the window, 1 keeps the reference height, and the default
// 0.5 blends the two geometrically, which keeps a portrait layout usable on both tall and wide
// phones. The canvas then spans window / scale canvas units, origin at the bottom left like pointer
// positions. Canvases draw in ascending sortingOrder (equal orders in root order), so higher orders
// are on top and receive pointers first. Only a UiCanvas on a root object starts a UI tree; one
// further down is ignored.
class UiCanvas : public Cloneable<UiCanvas> {
public:
    Vec2 referenceResolution{480, 800};
    float matchWidthOrHeight = 0.5f;
    // Scale so the whole reference screen fits the window, min(windowW / refW, windowH / refH), in place
    // of the blend: a desktop window may have any shape, and a blend squeezed a portrait layout into a
    // landscape window until its buttons overlapped.
    bool fitInside = false;
    int sortingOrder = 0;

    // A canvas brings the UI system to life, so a scene with a UI needs no further setup.
    void onCreate() override;

    // Window size in pixels; the current runtime's screen size.
    Vec2 windowSize() const;
    // Canvas units → pixels factor for the current window.
    float scaleFactor() const;
    // Size of the canvas in canvas units (window / scaleFactor).
    Vec2 canvasSize() const;
    Vec2 toPixels(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    Vec2 toCanvas(Vec2 pixelPoint) const { return pixelPoint / scaleFactor(); }

    // The same formula for any window, for callers that have no canvas at hand.
    static float scaleFor(Vec2 window, Vec2 reference, float matchWidthOrHeight);
};

}  // namespace engine
