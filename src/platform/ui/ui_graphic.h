#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class UiRect;

// Something the UI draws (an image or a text). `color` is the authored colour; `tint` is set by the
// interactive component that owns the graphic (pressed/disabled looks) and multiplies it when drawn.
// With raycastTarget set, the graphic's rect catches pointers (see UiSystem).
class UiGraphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // color × tint, as the renderer should use it.
    Color drawColor() const;

    UiRect* rect() const;
    // Drawn and hit-tested only while enabled on a shown object.
    bool visible() const { return isActive(); }

protected:
    UiGraphic() = default;
    // The tint is run-time state of the owner, so copies start untinted.
    UiGraphic(const UiGraphic& o) : Component(o), color(o.color), raycastTarget(o.raycastTarget) {}

private:
    Color tint_ = Color::white();
};

}  // namespace engine
