#pragma once
#include "platform/core/component.h"

namespace engine {

class TextMeasurer;

// Resizes its own rect to what its content wants (a layout group's children, a text), typically the
// content of a scroll view so it grows with its rows. Applied by UiSystem before the rect's own
// children are arranged.
class UiContentSizeFitter : public Cloneable<UiContentSizeFitter> {
public:
    enum class Fit { unconstrained, minSize, preferredSize };
    Fit horizontalFit = Fit::unconstrained;
    Fit verticalFit = Fit::preferredSize;

    void apply(const TextMeasurer& m);
};

}  // namespace engine
