/*
 * Opens and closes a list row by changing its preferred height a little on each physics step. A
 * tap starts a run through StartRun(), and onPhysicsStep() advances it and settles the open state
 * at the end. Opening also closes other open rows, holds the scroll view's elasticity and
 * deceleration at zero, and may shift the list content along with the growth.
 */
#include "progression/button_down_item.h"

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

// Follows the same path down that onFirstFrame() climbs: the row is the button's grandparent. A
// missing link gives null.
ButtonDownItem* ButtonDownItem::OfRow(const engine::SceneObject* row) {
    engine::SceneObject* all = row ? row->findChild("AllElements") : nullptr;
    engine::SceneObject* toggle = all ? all->findChild("ButDown") : nullptr;
    return toggle ? toggle->get<ButtonDownItem>() : nullptr;
}

void ButtonDownItem::onFirstFrame() {
    if (engine::UiScrollView* scroll = myScrollrect.get()) {
        // Must be read before the first opening, which sets both values to zero;
        // TurnOnEffectScroll() restores from these copies.
        originElas = scroll->elasticity;
        originDeceler = scroll->decelerationRate;
    }
    // A row that moves in no steps jumps straight to its end height (see onPhysicsStep).
    stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / static_cast<float>(timeRun) : 0;
    engine::SceneObject* parent = object()->parent();
    engine::SceneObject* row = parent ? parent->parent() : nullptr;
    layoutEdit = row ? row->get<engine::UiLayoutElement>() : nullptr;
}

void ButtonDownItem::ButtonClick() {
    if (statusOpen) ButtonUp();
    else ButtonDown();
}

void ButtonDownItem::StartRun(int direction) {
    runTime = 0;
    typeRun = direction;
    mesRun = true;
}

void ButtonDownItem::ButtonUp() {
    // A tap during a run is ignored, so the direction cannot flip halfway and the step count stays
    // matched to the full height.
    if (mesRun) return;
    StartRun(-1);
}

void ButtonDownItem::ButtonDown() {
    if (mesRun) return;
    StartRun(+1);
    TurnOffEffectScroll();
    // Heights on the reference canvas, measured from the bottom of the screen.
    engine::Input& input = runtime().input();
    const float screenHeight = input.screenSize().y;
    // Scales pixels to canvas units: on a screen 960 high with a canvas height of 1920, a pointer
    // at 240 gives 480.
    const float tapY = screenHeight > 0 ? input.pointerPosition().y * Modules::KTCScenes.y / screenHeight : 0;
    pullUp = tapY < pointWorld;
    // Comes after StartRun(), so mesRun keeps this row out of the loop even if it was already
    // open.
    CloseItemOther();
}

void ButtonDownItem::CloseItemOther() {
    engine::SceneObject* list = listItems.get();
    if (!list) return;
    for (engine::SceneObject* row : list->children()) {
        ButtonDownItem* other = OfRow(row);
        // A row still in motion is left to finish its own run.
        if (other && other->statusOpen && !other->mesRun) other->StartRun(-1);
    }
}

void ButtonDownItem::onPhysicsStep() {
    if (!mesRun) return;
    engine::UiLayoutElement* layout = layoutEdit.get();
    if (runTime < timeRun) {
        runTime += 1;
        // Growing from 100 to 400 in 30 steps gives 10 units a step, negative when closing.
        const float step = static_cast<float>(typeRun) * stepRun;
        if (layout) layout->preferredHeight += step;
        // Applies to opening alone, since statusOpen stays true until a closing run ends. The
        // content moves by the same amount the row grows.
        if (engine::SceneObject* content = objParent.get(); content && !statusOpen && pullUp)
            if (auto* rect = content->get<engine::UiRect>()) rect->anchoredPosition = {0, rect->anchoredPosition.y + step};
    }
    // Checked again after the increment, so the last step also finishes the run; a timeRun of 0
    // finishes on the first physics step.
    if (runTime < timeRun) return;
    if (typeRun > 0) {
        // Sets the exact end height, so rounding in the summed steps does not build up over
        // repeated runs.
        if (layout) layout->preferredHeight = maxHeightItem;
        statusOpen = true;
        // Only an opening run switched the scroll effects off, so the closing branch has nothing
        // to restore.
        TurnOnEffectScroll();
    } else {
        if (layout) layout->preferredHeight = minHeightItem;
        statusOpen = false;
    }
    mesRun = false;
    pullUp = false;
}

void ButtonDownItem::TurnOffEffectScroll() {
    if (engine::UiScrollView* scroll = myScrollrect.get()) {
        scroll->elasticity = 0;
        scroll->decelerationRate = 0;
    }
}

void ButtonDownItem::TurnOnEffectScroll() {
    if (engine::UiScrollView* scroll = myScrollrect.get()) {
        scroll->elasticity = originElas;
        scroll->decelerationRate = originDeceler;
    }
}

bool ButtonDownItem::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "ButtonClick") ButtonClick();
    else if (message == "ButtonDown") ButtonDown();
    else if (message == "ButtonUp") ButtonUp();
    else return false;
    return true;
}
