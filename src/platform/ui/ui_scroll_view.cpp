/*
 * Moves a content rect behind a viewport by dragging, gliding and springing back. Limits are
 * computed in the viewport's local space, and movement goes through moveContent, which converts it
 * for the content's parent and notifies listeners. Drag events place the content from the position
 * stored at the start, while onFrame measures its speed; after release onFrame uses that speed to
 * glide or return. Bounds are a snapshot and have to be computed again after each move.
 */
#include "platform/ui/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace engine {

namespace {


// Displacement shown when content is pulled `overStretch` past its bounds: grows ever slower and
// never reaches a whole viewport.
float rubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    // Pulling 100 past the edge of a view of 100 shows (1 - 1 / 1.55) * 100, about 35.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Critically damped approach of `target`, reaching it in about `smoothTime` seconds.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor avoids a division by zero. `speed` is both input and output, so the caller has to
    // keep it between frames.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // The polynomial approximates exp(-x). With smoothTime 0.1 and dt 0.02, x is 0.4 and decay
    // about 0.67, so a resting value 10 away ends about 9.4 away.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace

UiRect* UiScrollView::viewportRect() const {
    if (UiRect* v = viewport.get()) return v;
    return object() ? object()->get<UiRect>() : nullptr;
}

UiScrollView::Bounds UiScrollView::bounds() const {
    Bounds b;
    UiRect* vp = viewportRect();
    UiRect* c = content.get();
    if (!vp || !c) return b;
    UiFrame view = vp->frame();
    b.view = view.local;
    UiAffine toView = view.toCanvas.inverse();
    auto corners = c->canvasCorners();
    // Seeding with a real corner keeps the origin out of the box when the content lies elsewhere.
    Vec2 lo = toView.apply(corners[0]), hi = lo;
    for (Vec2 p : corners) {
        Vec2 q = toView.apply(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    b.content = {lo, hi - lo};
    return b;
}

// Returns the move that would bring the content back within its limits, zero when it already is.
// For a view of 0 to 100, content at 20 to 320 gives -20 and content at -250 to 50 gives +50.
Vec2 UiScrollView::offsetToBounds(const Bounds& b) const {
    if (movementType == Movement::unrestricted) return {};
    Vec2 off;
    for (int i = 0; i < 2; ++i) {
        float cMin = axisValue(b.content.min, i), cMax = axisValue(b.content.max(), i);
        float vMin = axisValue(b.view.min, i), vMax = axisValue(b.view.max(), i);
        if (cMax - cMin <= vMax - vMin) {
            // Content smaller than the view rests at the start of the list: top edge, or left edge.
            axisRef(off, i) = i == 1 ? vMax - cMax : vMin - cMin;
        } else if (cMin > vMin) {
            axisRef(off, i) = vMin - cMin;
        } else if (cMax < vMax) {
            axisRef(off, i) = vMax - cMax;
        }
    }
    return off;
}

Vec2 UiScrollView::overshoot() const { return offsetToBounds(bounds()) * -1.0f; }

void UiScrollView::moveContent(Vec2 delta) {
    UiRect* vp = viewportRect();
    UiRect* c = content.get();
    if (!vp || !c || (delta.x == 0 && delta.y == 0)) return;
    // The delta is in viewport units but anchoredPosition is in the units of the content's parent,
    // so it passes through canvas space. Only the linear parts apply, because a displacement must
    // not pick up translations.
    Vec2 inCanvas = vp->frame().toCanvas.applyLinear(delta);
    UiAffine parentToCanvas = c->parentRect() ? c->parentRect()->frame().toCanvas : UiAffine{};
    c->anchoredPosition = c->anchoredPosition + parentToCanvas.inverse().applyLinear(inCanvas);
    notify();
}

void UiScrollView::notify() {
    if (onValueChanged.empty()) return;
    Vec2 n = normalizedPosition();
    // Iterating over a copy lets a listener change the list while it is being called.
    auto listeners = onValueChanged;
    for (auto& fn : listeners)
        if (fn) fn(n);
}

Vec2 UiScrollView::normalizedPosition() const {
    Bounds b = bounds();
    Vec2 n;
    for (int i = 0; i < 2; ++i) {
        float hidden = axisValue(b.content.size, i) - axisValue(b.view.size, i);
        // 0 shows the left or bottom end, 1 the right or top. A view of 0 to 100 over content of
        // 300 starting at -50 gives 50 / 200 = 0.25.
        if (hidden > 0) axisRef(n, i) = (axisValue(b.view.min, i) - axisValue(b.content.min, i)) / hidden;
    }
    return n;
}

void UiScrollView::setNormalizedPosition(Vec2 n) {
    Bounds b = bounds();
    Vec2 delta;
    for (int i = 0; i < 2; ++i) {
        float hidden = axisValue(b.content.size, i) - axisValue(b.view.size, i);
        if (hidden <= 0) continue;
        // Solves the same formula for the content's minimum: 0.25 with 200 hidden puts it at -50.
        // Values outside 0 to 1 are not clamped here.
        float targetMin = axisValue(b.view.min, i) - axisValue(n, i) * hidden;
        axisRef(delta, i) = targetMin - axisValue(b.content.min, i);
    }
    moveContent(delta);
}

UiRectF UiScrollView::viewportClipRect() const {
    UiRect* vp = viewportRect();
    return vp ? vp->rectInPixels() : UiRectF{};
}

// Velocity is cleared before the jump to the bounds, so the next frame has no old speed to
// continue with. Unrestricted content stays where it is.
void UiScrollView::stopMovement() {
    velocity_ = {};
    moveContent(offsetToBounds(bounds()));
}

void UiScrollView::onDragBegin(const UiPointer& p) {
    UiRect* vp = viewportRect();
    if (!vp || !content) return;
    dragging_ = true;
    velocity_ = {};
    // From where the finger went down, so the distance before the drag began is not lost.
    pointerStartLocal_ = vp->frame().toCanvas.inverse().apply(p.pressPosition);
    contentStartPosition_ = content->anchoredPosition;
}

void UiScrollView::onDrag(const UiPointer& p) {
    UiRect* vp = viewportRect();
    if (!dragging_ || !vp || !content) return;
    // The total pull since the press is used instead of summed deltas, so holding back at a bound
    // loses nothing when the finger returns.
    Vec2 pull = vp->frame().toCanvas.inverse().apply(p.position) - pointerStartLocal_;
    if (!horizontal) pull.x = 0;
    if (!vertical) pull.y = 0;
    // Put the content where the finger says, then hold it back at the bounds.
    content->anchoredPosition = contentStartPosition_;
    moveContent(pull);
    Bounds b = bounds();
    Vec2 off = offsetToBounds(b);
    if (movementType == Movement::elastic) {
        for (int i = 0; i < 2; ++i)
            if (axisValue(off, i) != 0) axisRef(off, i) -= rubberBand(axisValue(off, i), axisValue(b.view.size, i));
    }
    if (!horizontal) off.x = 0;
    if (!vertical) off.y = 0;
    moveContent(off);
}

// The velocity is kept so that onFrame can continue the motion.
void UiScrollView::onDragEnd(const UiPointer&) { dragging_ = false; }

void UiScrollView::onFrame() {
    float dt = runtime().time().realDelta;
    if (dt <= 0 || !content || !viewportRect()) return;
    Bounds b = bounds();
    Vec2 position = b.content.min;
    if (!dragging_) {
        Vec2 off = offsetToBounds(b);
        Vec2 move;
        for (int i = 0; i < 2; ++i) {
            if (!(i == 0 ? horizontal : vertical)) {
                axisRef(velocity_, i) = 0;
                continue;
            }
            float o = axisValue(off, i);
            float& v = axisRef(velocity_, i);
            if (movementType == Movement::elastic && o != 0) {
                if (elasticity <= 0) {
                    axisRef(move, i) = o;
                    v = 0;
                } else {
                    float p = axisValue(position, i);
                    // The spring starts from the velocity the drag left behind, so release shows
                    // no jump in speed.
                    axisRef(move, i) = smoothDamp(p, p + o, v, elasticity, dt) - p;
                }
            } else if (inertia && decelerationRate > 0 && v != 0) {
                // The rate is the fraction of speed left after one second, whatever the frame
                // rate: at 0.1, a speed of 1000 falls to 100. Speeds below 1 unit per second are
                // cut to end the glide.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                axisRef(move, i) = v * dt;
            } else {
                v = 0;
            }
        }
        moveContent(move);
        if (movementType == Movement::clamped) moveContent(offsetToBounds(bounds()));
    } else if (inertia && hasLast_) {
        Vec2 speed = (position - lastPosition_) / dt;
        // Blending evens out jumpy input and lets the speed fade while the finger rests. A frame
        // of 0.02 s takes over a fifth of the new speed; from 0.1 s on it replaces the old one.
        float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (speed - velocity_) * k;
    }
    // Stored after this frame's own moves, so the next difference holds only what happened in
    // between, such as drag events.
    lastPosition_ = bounds().content.min;
    hasLast_ = true;
}

}  // namespace engine
