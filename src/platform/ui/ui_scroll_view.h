#pragma once
#include <functional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/ui_interactive.h"

namespace engine {

class UiRect;

// Drags a content rect inside a viewport. Elastic movement lets the content be pulled past its
// bounds with growing resistance and springs it back in about `elasticity` seconds after release;
// clamped movement never lets it out; inertia keeps it gliding after release, slowing by
// decelerationRate per second (0 stops at once). Runs on real time, so menus scroll while the game
// is paused. The renderer clips everything under the viewport to viewportClipRect().
class UiScrollView : public Cloneable<UiScrollView, UiInteractive> {
public:
    enum class Movement { unrestricted, elastic, clamped };
    Handle<UiRect> content;
    Handle<UiRect> viewport;  // none: this object's own rect
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    std::vector<std::function<void(Vec2)>> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    // 0..1 per axis: x 0 = content's left edge at the viewport's left, 1 = right edge at the right;
    // y 0 = bottom edge at the bottom, 1 = top edge at the top. 0 when content fits the viewport.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    // The viewport's bounds in window pixels.
    UiRectF viewportClipRect() const;
    UiRect* viewportRect() const;
    // How far the content lies outside its allowed range, in the viewport's units (0 when inside).
    Vec2 overshoot() const;
    // Stops any glide and puts the content back inside its bounds at once.
    void stopMovement();

    void onFrame() override;
    bool takesDrag() const override { return true; }
    void onDragBegin(const UiPointer&) override;
    void onDrag(const UiPointer& p) override;
    void onDragEnd(const UiPointer&) override;

private:
    struct Bounds {
        UiRectF view;     // viewport rect in viewport space
        UiRectF content;  // content bounds in viewport space
    };
    Bounds bounds() const;
    Vec2 offsetToBounds(const Bounds& b) const;
    // Moves the content by `delta` in viewport units.
    void moveContent(Vec2 deltaViewport);
    void notify();

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStartLocal_;     // pointer in viewport space at drag start
    Vec2 contentStartPosition_;  // content anchoredPosition at drag start
    Vec2 springVelocity_;
    Vec2 lastPosition_;
    bool hasLast_ = false;
};

}  // namespace engine
