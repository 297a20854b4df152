/*
 * Sets the size of its object's rect from what layoutSizes() reports, axis by axis, and does
 * nothing without a rect.
 */
#include "platform/ui/ui_content_size_fitter.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_rect.h"

namespace engine {

void UiContentSizeFitter::apply(const TextMeasurer& m) {
    UiRect* r = object() ? object()->get<UiRect>() : nullptr;
    if (!r) return;
    // Starting from the current size lets an unconstrained axis keep its value when both are
    // written back together.
    Vec2 size = r->size();
    bool changed = false;
    for (int ax = 0; ax < 2; ++ax) {
        Fit fit = ax == 0 ? horizontalFit : verticalFit;
        if (fit == Fit::unconstrained) continue;
        UiLayoutSizes s = layoutSizes(*object(), ax, m);
        (ax == 0 ? size.x : size.y) = fit == Fit::minSize ? s.min : s.preferred;
        changed = true;
    }
    if (changed) r->setSize(size);
}

}  // namespace engine
