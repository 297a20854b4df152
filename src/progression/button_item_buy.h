#pragma once
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/ui_drop.h"

namespace engine {
class SceneObject;
}

// An in-run consumable button in Modules::containButtonBuy: a tap spends one head start or score
// booster and hands its effect to the hero. The head-start button is also the tutorial's last step.
// The main page creates the buttons (one per owned kind) and sets codeItem; the run reset destroys them.
class ButtonItemBuy : public engine::Cloneable<ButtonItemBuy> {
public:
    std::string codeItem;  // "headStart" or "scoreBooster"

    // The push AddForeDown gives the other buttons, and the height one button takes in the stack.
    static constexpr engine::Vec2 kPushDown{1, -7000};
    static constexpr float kStackHeight = 120;

    void ClickButton();
    // Pushes the other buttons of the container down; called by the button's own animation.
    void AddForeDown();
    void RemoveGuide();

    // The code of the buy button on `button`, empty when it has none.
    static std::string CodeOf(const engine::SceneObject* button);

    // The stack has no 2D bodies in this engine: a push sets the button falling at the speed the push
    // gives (one physics step on a unit mass) until it rests on the container's floor (y = 0) or on top
    // of a button still open below it.
    void AddForce(engine::Vec2 force);
    float FallSpeed() const { return fall_.velocity; }
    // "TriClose" has fired: the button no longer holds its place in the stack.
    bool Closed() const { return closed_; }

    void onPhysicsStep() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    void ClickHeadStart();
    void ClickScoreBooster();
    void EndGuide();
    void ShowNumber(int count);
    void Close();
    float RestY() const;

    bool closed_ = false;
    UiDrop fall_;
};
