/*
 * Turns an assigned number or a pointer position into a value in range, then moves the fill and
 * handle anchors to show it. Writes to value_ go through setValueWithoutNotify, which constrains
 * before it refreshes the visuals; setValue adds the listener calls. Pointer input runs the whole
 * path, from slide-area fraction to value, anchors and listeners.
 */
#include "platform/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace engine {

namespace {
bool horizontalDirection(UiSlider::Direction d) {
    return d == UiSlider::Direction::leftToRight || d == UiSlider::Direction::rightToLeft;
}
bool reversedDirection(UiSlider::Direction d) {
    return d == UiSlider::Direction::rightToLeft || d == UiSlider::Direction::topToBottom;
}
}  // namespace

float UiSlider::constrain(float v) const {
    // std::clamp needs lo <= hi, so the ends are sorted to let minValue exceed maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void UiSlider::setValueWithoutNotify(float v) {
    value_ = constrain(v);
    refreshVisuals();
}

void UiSlider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    // Compared after constraining, so dragging on past an end calls no listener.
    if (value_ == before) return;
    // Iterates over a copy, so a listener may change onValueChanged meanwhile.
    auto listeners = onValueChanged;
    for (auto& fn : listeners)
        if (fn) fn(value_);
}

float UiSlider::normalizedValue() const {
    // Equal ends would divide by zero. Swapped ends work: 10 to 0 at value 4 gives -6 / -10 = 0.6.
    if (maxValue == minValue) return 0;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void UiSlider::setNormalizedValue(float n) { setValue(lerp(minValue, maxValue, clamp01(n))); }

void UiSlider::setFromPointer(const UiPointer& p) {
    UiRect* area = slideArea.get();
    if (!area && object()) area = object()->get<UiRect>();
    if (!area) return;
    UiFrame f = area->frame();
    Vec2 local = f.toCanvas.inverse().apply(p.position);
    bool alongX = horizontalDirection(direction);
    float extent = alongX ? f.local.size.x : f.local.size.y;
    if (extent <= 0) return;
    float t = alongX ? (local.x - f.local.min.x) / extent : (local.y - f.local.min.y) / extent;
    t = clamp01(t);
    setNormalizedValue(reversedDirection(direction) ? 1 - t : t);
}

void UiSlider::refreshVisuals() {
    float n = normalizedValue();
    bool alongX = horizontalDirection(direction);
    bool reversed = reversedDirection(direction);
    auto setAxis = [alongX](Vec2& v, float value) { (alongX ? v.x : v.y) = value; };
    // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    if (UiRect* fill = fillRect.get()) {
        setAxis(fill->anchorMin, reversed ? 1 - n : 0);
        setAxis(fill->anchorMax, reversed ? 1 : n);
    }
    if (UiRect* handle = handleRect.get()) {
        float at = reversed ? 1 - n : n;
        setAxis(handle->anchorMin, at);
        setAxis(handle->anchorMax, at);
    }
}

}  // namespace engine
