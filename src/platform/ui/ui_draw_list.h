#pragma once
#include <array>

#include "platform/core/math.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

class Gradient;
class UiImage;
class UiModelView;
class UiText;

// One element for the renderer, in draw order (later items on top). Pointers stay valid until the
// scene next changes (use the list in the frame it was collected).
struct UiDrawItem {
    enum class Kind { image, text, model };
    Kind kind = Kind::image;
    const UiImage* image = nullptr;  // Kind::image: sprite, type (simple/sliced/filled), fill fields
    const UiText* text = nullptr;    // Kind::text: string, font, alignment, overflow, rich text
    const UiModelView* model = nullptr;  // Kind::model: the 3D objects under it (pixelScale: its own)
    // The element's quad in window pixels: lower-left, lower-right, upper-right, upper-left. For an
    // image, already fitted to the sprite's aspect and cut by a horizontal/vertical fill.
    std::array<Vec2, 4> corners;
    // Images: the shown part of the sprite rect, normalized (0..1) within it, matching `corners`.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Color color;                 // colour × state tint
    bool clipped = false;        // when set, draw only inside clipRect (window pixels)
    UiRectF clipRect;
    const Gradient* gradient = nullptr;  // enabled Gradient on the element's object, if any
    float pixelScale = 1;        // window pixels per canvas unit (9-slice borders: sprite px × this)
    float fontSizePixels = 0;    // texts: the resolved font size (best fit applied) in pixels
    int canvasOrder = 0;
};

}  // namespace engine
