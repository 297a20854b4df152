#pragma once
#include <functional>
#include <vector>

#include "platform/ui/ui_interactive.h"

namespace engine {

// A tappable button: a click is a release over the button after a press that began over it. While
// pressed the target graphic is tinted pressedColor; while not interactable, disabledColor.
class UiButton : public Cloneable<UiButton, UiInteractive> {
public:
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<std::function<void()>> onClick;

    void addClickListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    // Runs the click listeners as a tap would (nothing when not usable).
    void click();
    bool pressed() const { return pressed_; }

    void onShow() override { refreshTint(); }
    bool takesPress() const override { return true; }
    void onPress(const UiPointer&) override;
    void onRelease(const UiPointer&, bool inside) override;
    void onPressCancel() override;

protected:
    void interactableChanged() override { refreshTint(); }

private:
    void refreshTint();
    bool pressed_ = false;
};

}  // namespace engine
