/*
 * Works out which part of a rect a picture covers. drawnPart first fits the quad to the sprite's
 * aspect, then applies a linear fill by cutting quad and sprite range together. A radial fill
 * leaves that quad whole and relies on fillShows to accept or reject single points. Both read one
 * fill amount, which its setter keeps within 0 to 1.
 */
#include "platform/ui/ui_image.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace engine {

void UiImage::setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

bool UiImage::fillShows(Vec2 n) const {
    if (type != Type::filled) return true;
    if (fillAmount_ >= 1) return true;
    if (fillAmount_ <= 0) return false;
    switch (fillMethod) {
        case FillMethod::horizontal:
            return fillOrigin == 1 ? n.x >= 1 - fillAmount_ : n.x <= fillAmount_;
        case FillMethod::vertical:
            return fillOrigin == 1 ? n.y >= 1 - fillAmount_ : n.y <= fillAmount_;
        case FillMethod::radial360: {
            static constexpr Vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            // The double modulo brings any origin into 0 to 3, so -1 picks index 3 instead of
            // reading before the array.
            Vec2 s = starts[((fillOrigin % 4) + 4) % 4];
            Vec2 p = n - Vec2{0.5f, 0.5f};
            if (p.x == 0 && p.y == 0) return true;
            // Counter-clockwise angle from the start direction, y up.
            float ccw = std::atan2(s.x * p.y - s.y * p.x, s.x * p.x + s.y * p.y);
            float angle = fillClockwise ? -ccw : ccw;
            // atan2 returns -pi to pi, so negative angles wrap to a full turn. Clockwise from the
            // bottom, the middle of the left edge has ccw = -pi/2 and angle = pi/2, a quarter of
            // the fill.
            if (angle < 0) angle += 2 * kPi;
            return angle <= fillAmount_ * 2 * kPi;
        }
    }
    return true;
}

UiImage::Part UiImage::drawnPart(Vec2 rectSize) const {
    Part part{{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}};
    if (preserveAspect && sprite && sprite->rectW > 0 && sprite->rectH > 0 && rectSize.x > 0 && rectSize.y > 0) {
        float spriteAspect = static_cast<float>(sprite->rectW) / static_cast<float>(sprite->rectH);
        float rectAspect = rectSize.x / rectSize.y;
        if (rectAspect > spriteAspect) {
            float w = spriteAspect / rectAspect;
            part.quad = {{(1 - w) / 2, 0}, {w, 1}};
        } else {
            // A 200 by 100 sprite in a square rect gives h = 1 / 2, so the quad spans y from 0.25
            // to 0.75.
            float h = rectAspect / spriteAspect;
            part.quad = {{0, (1 - h) / 2}, {1, h}};
        }
    }
    if (type != Type::filled || fillMethod == FillMethod::radial360) return part;
    // Linear fills cut the quad and the sprite alike along one axis.
    bool alongX = fillMethod == FillMethod::horizontal;
    float keep = fillAmount_;
    float start = fillOrigin == 1 ? 1 - keep : 0;
    if (alongX) {
        part.quad = {{part.quad.min.x + part.quad.size.x * start, part.quad.min.y}, {part.quad.size.x * keep, part.quad.size.y}};
        part.uv = {{start, 0}, {keep, 1}};
    } else {
        part.quad = {{part.quad.min.x, part.quad.min.y + part.quad.size.y * start}, {part.quad.size.x, part.quad.size.y * keep}};
        part.uv = {{0, start}, {1, keep}};
    }
    return part;
}

void UiImage::setNativeSize() {
    if (!sprite) return;
    if (UiRect* r = rect()) r->setSize(sprite->size());
}

}  // namespace engine
