#pragma once
#include <memory>

#include "platform/ui/sprite.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

// A picture in a rect: a sprite (or plain colour without one) tinted by `color`, drawn whole,
// 9-sliced by the sprite's border, or partly, as a progress fill.
class UiImage : public Cloneable<UiImage, UiGraphic> {
public:
    enum class Type { simple, sliced, filled };
    enum class FillMethod { horizontal, vertical, radial360 };
    // fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial360 0 bottom, 1 right,
    // 2 top, 3 left (where the swept wedge starts).

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::simple;
    FillMethod fillMethod = FillMethod::horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1

    // Whether the fill shows the point at `normalized` (0..1 within the rect). Always true unless
    // the type is filled. The renderer may use the same rule per fragment for radial fills.
    bool fillShows(Vec2 normalized) const;
    // What is drawn of a rect of `rectSize`: `quad`, normalized (0..1) within the rect — the whole
    // rect, shrunk to the sprite's aspect when preserveAspect, cut by a horizontal or vertical fill —
    // and `uv`, the matching part of the sprite, normalized within the sprite's rect. A radial fill
    // keeps the whole (aspect-fitted) quad; fillShows cuts it.
    struct Part {
        UiRectF quad;
        UiRectF uv;
    };
    Part drawnPart(Vec2 rectSize) const;
    // Sets the rect's size to the sprite's size in pixels (one sprite pixel per canvas unit).
    void setNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace engine
