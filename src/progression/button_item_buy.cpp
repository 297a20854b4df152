/*
 * Each tap is routed by codeItem to one of two spending routines with the same order: check the
 * gates, find the hero, take one unit, save, redraw the number, start the effect. Spending the
 * last unit fires the closing trigger and takes the button out of the stack. Apart from taps, a
 * push from one button sets its neighbours falling, and physics steps then lower each of them to a
 * height worked out from its siblings.
 */
#include "progression/button_item_buy.h"

#include <algorithm>

#include "character/hero_controller.h"
#include "flow/local_text.h"
#include "flow/page_main_game.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"

namespace {

constexpr float kRemoveGuideDelay = 1.0f;

// A missing child, or a child without a text, is skipped silently, so callers need no checks of
// their own.
void SetChildText(engine::SceneObject* root, const char* child, const std::string& value) {
    engine::SceneObject* o = Modules::GetChildGameObject(root, child);
    if (auto* text = o ? o->get<engine::UiText>() : nullptr) text->text = value;
}

}  // namespace

std::string ButtonItemBuy::CodeOf(const engine::SceneObject* button) {
    const ButtonItemBuy* buy = button ? button->get<ButtonItemBuy>() : nullptr;
    return buy ? buy->codeItem : std::string();
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == "headStart") ClickHeadStart();
    else if (codeItem == "scoreBooster") ClickScoreBooster();
}

void ButtonItemBuy::ClickHeadStart() {
    if (!Modules::allowUseHoverbike) return;  // locked: under a roof, on the bonus road, early in the tutorial
    if (Modules::gameGuide == "YES") {
        // During the tutorial a tap counts only at step 5. EndGuide then moves the step to 6 and
        // switches the guide off, so a later tap takes the ordinary path.
        if (Modules::stepGuide != 5) return;
        EndGuide();
    }
    if (Modules::totalHeadStart < 1) return;
    HeroController* hero = HeroController::Main();
    if (!hero) return;  // a unit is only spent when there is a hero to take the flight
    // The unit is taken, saved and shown before the effect starts: with 3 held, the profile and
    // the label are at 2 when the hero takes off.
    Modules::totalHeadStart -= 1;
    Modules::SaveHeadStart();
    ShowNumber(Modules::totalHeadStart);
    hero->RunFunctionItem(TypeItems::hoverbike, hero->object()->position().x, true);
    if (Modules::totalHeadStart <= 0) {
        Modules::totalHeadStart = 0;
        Close();
    }
}

void ButtonItemBuy::ClickScoreBooster() {
    // Boosters are refused for the whole tutorial; unlike the head start, they have no step in it.
    if (Modules::gameGuide == "YES") return;
    if (Modules::totalScoreBooster <= 0) return;
    HeroController* hero = HeroController::Main();
    if (!hero) return;
    Modules::totalScoreBooster -= 1;
    Modules::SaveScoreBooster();
    ShowNumber(Modules::totalScoreBooster);
    hero->RunFunctionItem(TypeItems::scoreBooster, hero->object()->position().x, true);
    if (Modules::totalScoreBooster < 1) {
        Modules::totalScoreBooster = 0;
        Close();
    }
}

// The head start is the tutorial's last step: the guide says "go" and leaves a second later.
void ButtonItemBuy::EndGuide() {
    Modules::stepGuide = 6;
    engine::SceneObject* guide = Modules::panelGameGuide.get();
    SetChildText(guide, "TextGuide", LocalText(AllLanguages::playBeginMove));
    if (engine::SceneObject* icon = Modules::GetChildGameObject(guide, "IconItemBuy"))
        if (auto* image = icon->get<engine::UiImage>()) image->setEnabled(false);
    // Switched off and saved now rather than in RemoveGuide, so the tutorial counts as finished
    // even if the run ends before the panel is hidden.
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    callAfter("RemoveGuide", kRemoveGuideDelay, [this] { RemoveGuide(); });
}

void ButtonItemBuy::RemoveGuide() {
    if (engine::SceneObject* guide = Modules::panelGameGuide.get()) guide->setShown(false);
    // The banners an ordinary run shows at its start, held back while the tutorial ran.
    if (PageMainGame* page = PageMainGame::Find()) page->ShowMissionsChallenge();
}

void ButtonItemBuy::ShowNumber(int count) { SetChildText(object(), "Number", std::to_string(count)); }

void ButtonItemBuy::Close() {
    // Set at once, without waiting for the closing animation, so that RestY of the other buttons
    // stops counting this one as a support.
    closed_ = true;
    if (auto* sm = object()->get<engine::AnimationStateMachine>()) sm->setTrigger("TriClose");
}

void ButtonItemBuy::AddForeDown() {
    engine::SceneObject* container = Modules::containButtonBuy.get();
    if (!container) return;
    for (engine::SceneObject* child : container->children()) {
        if (child->destroyed()) continue;
        auto* other = child->get<ButtonItemBuy>();
        // The pushing button is left out by its code, not by its address; this works as each kind
        // has one button.
        if (other && other->codeItem != codeItem) other->AddForce(kPushDown);
    }
}

void ButtonItemBuy::AddForce(engine::Vec2 force) { fall_.Push(force); }

// The resting height is the top of the highest open button below this one, or the floor. At y =
// 300 with open buttons at 0 and 120, the candidates are 120 and 240, so it rests at 240.
float ButtonItemBuy::RestY() const {
    const float y = object()->localPosition().y;
    float rest = 0;  // the container's floor
    engine::SceneObject* parent = object()->parent();
    if (!parent) return rest;
    for (engine::SceneObject* child : parent->children()) {
        if (child == object() || child->destroyed()) continue;
        const auto* other = child->get<ButtonItemBuy>();
        if (!other || other->closed_) continue;
        const float below = child->localPosition().y;
        // The comparison is strict, so two buttons at the same height do not hold each other up.
        if (below < y) rest = std::max(rest, below + kStackHeight);
    }
    return rest;
}

// The height is worked out anew on each falling step, so a support that closes or moves during the
// fall changes where this button stops.
void ButtonItemBuy::onPhysicsStep() {
    // The stack is searched for the resting height only while the button falls.
    if (fall_.Falling()) fall_.Fall(*object(), RestY(), engine::deltaTime());
}

bool ButtonItemBuy::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "ClickButton") ClickButton();
    else if (message == "AddForeDown") AddForeDown();
    else if (message == "RemoveGuide") RemoveGuide();
    else return false;
    return true;
}
