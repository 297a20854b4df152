#include "platform/ui/ui_button.h"

namespace engine {

void UiButton::click() {
    if (!usable()) return;
    // A listener may add listeners or destroy this button; run the ones present now from a copy.
    auto listeners = onClick;
    for (auto& fn : listeners)
        if (fn) fn();
}

void UiButton::onPress(const UiPointer&) {
    pressed_ = true;
    refreshTint();
}

void UiButton::onRelease(const UiPointer&, bool inside) {
    bool wasPressed = pressed_;
    pressed_ = false;
    refreshTint();
    if (wasPressed && inside) click();
}

void UiButton::onPressCancel() {
    pressed_ = false;
    refreshTint();
}

void UiButton::refreshTint() {
    if (UiGraphic* g = graphic()) g->setTint(!interactable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace engine
