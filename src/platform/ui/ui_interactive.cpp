/*
 * Reports interactability changes to subclasses only when the value really differs, and resolves
 * the tinted graphic, preferring the explicit target.
 */
#include "platform/ui/ui_interactive.h"

#include "platform/core/scene_object.h"

namespace engine {

void UiInteractive::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    interactableChanged();
}

UiGraphic* UiInteractive::graphic() const {
    if (UiGraphic* g = targetGraphic.get()) return g;
    return object() ? object()->get<UiGraphic>() : nullptr;
}

}  // namespace engine
