/*
 * Opens a timer panel when a power-up is picked up, counts it down in physics steps and ends the
 * power-up on the hero when it closes. Modules::SetPanelShowItem either restarts the open panel of
 * that kind or copies a column template into a free slot. From then on onPhysicsStep drives the
 * panel: it falls into its row, counts, and at the end calls SetClosePanel, which schedules
 * DestroyPanel. The delayed call's name, "DestroyPanel", is shared state: ResetTime cancels it and
 * onPhysicsStep tests for it, so the spelling must match in each place.
 */
#include "character/panel_show_use_item.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "character/hero_controller.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"

namespace {

constexpr engine::Vec2 kDropForce{1, -7000};
// Time between the close trigger and the destroy; a new pickup within it can still save the panel
// through ResetTime.
constexpr float kCloseSeconds = 0.3f;

engine::AnimationStateMachine* AnimationOf(engine::SceneObject* obj) {
    return obj ? obj->get<engine::AnimationStateMachine>() : nullptr;
}

// An absent object, or one without a state machine, is skipped, so panels work without animation.
void Fire(engine::SceneObject* obj, std::string_view trigger) {
    if (auto* sm = AnimationOf(obj)) sm->setTrigger(trigger);
}

std::vector<PanelShowUseItem*> PanelsIn(engine::SceneObject* container) {
    std::vector<PanelShowUseItem*> out;
    if (!container) return out;
    // A destroyed panel can still be listed as a child; counting it would block its slot or
    // restart a panel about to vanish.
    for (engine::SceneObject* child : container->children())
        if (auto* p = child->get<PanelShowUseItem>(); p && !child->destroyed()) out.push_back(p);
    return out;
}

// The free slot for a new panel: the left column is taken by the in-run buy buttons while the player
// owns consumables, so only odd (right-column) slots are used then.
int ChooseSlot(const std::vector<PanelShowUseItem*>& panels) {
    bool consumablesShown = Modules::totalHeadStart != 0 || Modules::totalScoreBooster != 0;
    int slot = consumablesShown ? 1 : 0;
    if (panels.empty()) return slot;
    std::vector<int> used;
    for (const auto* p : panels) used.push_back(p->numberSlot);
    std::sort(used.begin(), used.end());
    // Takes the lowest free slot: with 0, 1 and 3 used it gives 2. The bound is the highest slot
    // plus 2 because even slots may be skipped: with only 1 used and consumables shown, 2 is
    // passed over and 3 is the answer.
    for (int i = 0; i <= used.back() + 2; ++i) {
        if (consumablesShown && i % 2 == 0) continue;
        if (!std::binary_search(used.begin(), used.end(), i)) return i;
    }
    return slot;
}

}  // namespace

std::vector<PanelShowUseItem*> PanelShowUseItem::OpenPanels(TypeItems kind) {
    std::vector<PanelShowUseItem*> out;
    for (PanelShowUseItem* p : PanelsIn(Modules::containMesItems.get()))
        if (p->codeItemNow == kind) out.push_back(p);
    return out;
}

// A pickup of a kind that already has a panel restarts that panel instead of stacking a second
// one. Without a container or a template for the column nothing opens.
void Modules::SetPanelShowItem(TypeItems codeItem, const SpriteRef& icon) {
    engine::SceneObject* container = containMesItems.get();
    if (!container) return;
    std::vector<PanelShowUseItem*> panels = PanelsIn(container);
    for (PanelShowUseItem* p : panels) {
        if (p->codeItemNow != codeItem) continue;
        if (auto* sm = AnimationOf(p->object())) {
            // Both triggers are cleared first, so a close trigger not yet consumed cannot fire
            // after the panel has reopened.
            sm->resetTrigger("TriOpen");
            sm->resetTrigger("TriClose");
            sm->setTrigger("TriOpen");
        }
        p->ResetTime(GetTimeItemUse(codeItem));
        return;
    }
    int slot = ChooseSlot(panels);
    bool left = slot % 2 == 0;
    engine::SceneObject* tpl = left ? panelShowEatItemsLeft.get() : panelShowEatItemsRight.get();
    if (!tpl) return;
    engine::SceneObject& panel = engine::runtime().copy(*tpl, container);
    float x = left ? PanelShowUseItem::kLeftColumnX : PanelShowUseItem::kRightColumnX;
    // Integer division gives the row: slots 4 and 5 are both row 2, at y 120, one in each column.
    panel.setLocalPosition({x, static_cast<float>(slot / 2) * PanelShowUseItem::kRowHeight, 0});
    panel.setLocalRotation(engine::Quat::identity());
    // The time range has to be in place before onFirstFrame, which turns it into a number of
    // steps.
    panel.addWith<PanelShowUseItem>([&](PanelShowUseItem& p) {
        p.numberSlot = slot;
        p.codeItemNow = codeItem;
        p.timeUseItem = GetTimeItemUse(codeItem);
    });
    if (engine::SceneObject* ic = panel.findChild("Icon"))
        if (auto* img = ic->get<engine::UiImage>()) img->sprite = icon;
    if (engine::SceneObject* bar = panel.findChild("RunTime"))
        if (auto* img = bar->get<engine::UiImage>()) img->setFillAmount(1);
    // Only a hoverboard panel shows a number: with totalSkis at 3 it reads 2. Other kinds get an
    // empty text.
    if (engine::SceneObject* num = panel.findChild("Number"))
        if (auto* text = num->get<engine::UiText>())
            text->text = codeItem == TypeItems::hoverboard ? std::to_string(totalSkis - 1) : std::string();
    Fire(&panel, "TriOpen");
}

void PanelShowUseItem::onFirstFrame() {
    AddForce(kDropForce);
    // Starts the countdown from the range that SetPanelShowItem stored.
    ResetTime(timeUseItem);
    engine::SceneObject* bar = object()->findChild("RunTime");
    imgProgressBar = bar ? bar->get<engine::UiImage>() : nullptr;
}

void PanelShowUseItem::ResetTime(engine::Vec2 newTime) {
    timeUseItem = newTime;
    // Picks a random length within the range and rounds it to whole seconds: 12.6 becomes 13,
    // where a plain cast would give 12.
    int seconds = static_cast<int>(std::lrint(engine::random::range(newTime.x, newTime.y)));
    totalTime = Modules::SecondsToTimePerFrame(seconds);
    runTimeCool = 0;
    // A pickup that restarts a closing panel keeps it: the pending close must not end the new power-up.
    cancelCall("DestroyPanel");
}

// Ends the panel early by making its time look used up, so the next physics step closes it the
// normal way. With false, DestroyPanel leaves the hero's power-up alone.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
}

void PanelShowUseItem::onPhysicsStep() {
    // At game over the panel goes at once, without DestroyPanel, so no hero routine runs and the
    // column does not move.
    if (Modules::statusGame == StatusGame::over) {
        object()->destroy();
        return;
    }
    // Falling comes before the time check, so a closing panel still drops when one below it goes.
    drop_.Fall(*object(), RowY(), engine::deltaTime());
    engine::UiImage* bar = imgProgressBar.get();
    // This early return also keeps a totalTime of 0 away from the division below.
    if (runTimeCool >= totalTime) {
        if (bar) bar->setFillAmount(0);
        // Closing lasts 0.3 s of steps; one close is enough: each further one would end the power-up
        // and drop the column once more.
        if (!isCallPending("DestroyPanel")) SetClosePanel();
        return;
    }
    // Jetpack and hoverbike panels count through flights and in other game states. The rest pause
    // unless the game is in play and no rocket, jumper or cable is active.
    bool ownClock = codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike;
    bool flight = Modules::useRocket || Modules::useJumper || Modules::useCable;
    if (ownClock || (Modules::statusGame == StatusGame::play && !flight)) ++runTimeCool;
    // The bar shows the share left: 125 of 500 steps used gives 0.75.
    if (bar) bar->setFillAmount(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime));
}

void PanelShowUseItem::SetClosePanel() {
    Fire(object(), "TriClose");
    callAfter("DestroyPanel", kCloseSeconds, [this] { DestroyPanel(); });
}

void PanelShowUseItem::DestroyPanel() {
    // Each kind has its own end routine on the hero; without a main hero only the panel goes.
    if (handleContent) {
        if (HeroController* hero = HeroController::Main()) {
            switch (codeItemNow) {
                case TypeItems::sneaker: hero->RemovePowerItem(); break;
                case TypeItems::magnet: hero->RemoveMagnetItem(true); break;
                case TypeItems::xpoint: hero->RemoveXPointItem(); break;
                case TypeItems::hoverboard: hero->RemoveSkisItem(true); break;
                default: break;  // flights end at the top of the hero's hold
            }
        }
    }
    // Panels above this one in the same column move down one row, which is two slots: closing slot
    // 1 turns 3 into 1 and 5 into 3, while slot 2 stays.
    for (PanelShowUseItem* other : PanelsIn(object()->parent())) {
        if (other == this || other->numberSlot % 2 != numberSlot % 2 || other->numberSlot <= numberSlot) continue;
        other->numberSlot -= 2;
        other->AddForce(kDropForce);
    }
    // Stays last, since the loop above still uses this panel's parent and slot.
    object()->destroy();
}

void PanelShowUseItem::AddForce(engine::Vec2 force) { drop_.Push(force); }

// Runs either closing step by name; false tells the caller that the message was not handled here.
bool PanelShowUseItem::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "SetClosePanel") SetClosePanel();
    else if (message == "DestroyPanel") DestroyPanel();
    else return false;
    return true;
}
