#pragma once
#include "platform/core/component.h"
#include "platform/ui/ui_alignment.h"

namespace engine {

class SceneObject;
class TextMeasurer;
class UiRect;

struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Sizes of one object along one axis as layout sees them.
struct UiLayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Stacks the shown children (with a UiRect, not ignoring layout) top to bottom (vertical) or left to
// right (horizontal) inside the padding, `spacing` apart. With controlChildWidth/Height the group sets
// the children's sizes from their min/preferred/flexible sizes (force expand makes every child
// flexible); otherwise children keep their own size and are only placed. Leftover space along the
// stacking axis is placed by childAlignment. Placed children get their anchors and pivot-relative
// positions rewritten: anchors at the parent's upper-left corner.
class UiLayoutGroup : public Cloneable<UiLayoutGroup> {
public:
    enum class Axis { vertical, horizontal };
    Axis axis = Axis::vertical;
    UiPadding padding;
    float spacing = 0;
    UiAlignment childAlignment = UiAlignment::upperLeft;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // This group's own sizes along an axis (0 = x, 1 = y), from its children.
    UiLayoutSizes sizes(int axisIndex, const TextMeasurer& m) const;
    // Places the children inside this object's current rect.
    void arrange(const TextMeasurer& m);
};

// The sizes layout uses for any object along axis 0 (x) or 1 (y): the set values of a UiLayoutElement
// first, else what a layout group, a text (height wrapped at its current width) or an image's sprite
// wants; an object with none of these wants nothing (0).
UiLayoutSizes layoutSizes(const SceneObject& obj, int axisIndex, const TextMeasurer& m);
// Whether a layout group counts this object.
bool takesPartInLayout(const SceneObject& obj);

}  // namespace engine
