// Touch input of the main page: one swipe per press, a double tap for the hoverboard. Distances are in
// reference units of the 480 × 800 screen, scaled by the real screen width (x) and height (y).
#include <cmath>

#include "character/hero_controller.h"
#include "flow/page_main_game.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_system.h"

namespace {

engine::Vec2 ScreenSize() { return engine::runtime().input().screenSize(); }

// Straight-line distance in raw screen units; the caller scales its limit to match.
float Distance(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

engine::Vec2 PageMainGame::PointerPosition() const { return runtime().input().pointerPosition(); }

// Without a UiSystem the pointer counts as off the UI, so touches still reach the game.
bool PageMainGame::PointerOnUi() const {
    auto* ui = runtime().findSystem<engine::UiSystem>();
    return ui && ui->pointerTakenByUi();
}

// A press starts only off the UI, but once touchHeld_ is set it is followed to its end even if the
// finger slides over a button. Down, stay and up can all run in one call, in that order.
void PageMainGame::ReadTouch() {
    engine::Input& input = runtime().input();
    if (input.pointerDown() && !PointerOnUi()) {
        touchHeld_ = true;
        InputButtonDown();
    }
    if (!touchHeld_) return;
    if (input.pointerHeld()) InputButtonStay();
    // Also ends the press when the pointer is no longer held and no up event was seen; otherwise
    // touchHeld_ would stay set.
    if (input.pointerUp() || !input.pointerHeld()) {
        touchHeld_ = false;
        InputButtonUp();
    }
}

void PageMainGame::InputButtonDown() {
    const engine::Vec2 pointer = PointerPosition();
    const float d = Distance(oldTap, pointer);
    // The limit is 10 reference units: on a screen 960 wide with a reference width of 480 it is
    // 20. A press farther than that from oldTap counts as a first tap, a nearer one as the second.
    if (d > 10 * ScreenSize().x / Modules::KTCScenes.x) {
        oldTap = pointer;
        callAfter("ResetDoubleTap", 0.25f, [this] { ResetDoubleTap(); });
    } else {
        if (HeroController* hero = HeroController::Main()) hero->UseSkis();
        // Moves the remembered tap far off the screen, so a third quick tap begins a new pair
        // instead of using the skis again.
        oldTap = {-1000, -1000};
    }
    startPos = pointer;
    firstSwipe = true;
}

void PageMainGame::ResetDoubleTap() { oldTap = {-1000, -1000}; }

// Acts once per press: firstSwipe is set on the way down and cleared as soon as a direction is
// found.
void PageMainGame::InputButtonStay() {
    if (!firstSwipe) return;
    const engine::Vec2 pointer = PointerPosition();
    const engine::Vec2 screen = ScreenSize();
    const float dx = std::abs(pointer.x - startPos.x);
    const float dy = std::abs(pointer.y - startPos.y);
    std::string direction;
    // The larger movement picks the axis, and a tie goes to vertical. A mostly horizontal move
    // that is still too short gives nothing, even if dy is over its own limit.
    if (dx > dy) {
        if (dx > minSwipeDistX * screen.x / Modules::KTCScenes.x) {
            const float side = pointer.x - startPos.x;
            if (side > 0) direction = "right";
            else if (side < 0) direction = "left";
        }
    } else if (dy > minSwipeDistY * screen.y / Modules::KTCScenes.y) {
        const float rise = pointer.y - startPos.y;
        if (rise > 0) direction = "up";
        else if (rise < 0) direction = "down";
    }
    if (direction.empty()) return;
    // InputButtonUp empties oldSwipe, so this is true for the first swipe after a release.
    const bool first = oldSwipe.empty();
    oldSwipe = direction;
    if (HeroController* hero = HeroController::Main()) {
        if (direction == "right") hero->MoveRight(first);
        else if (direction == "left") hero->MoveLeft(first);
        else if (direction == "up") hero->MoveUp(first);
        else hero->MoveDown(first);
    }
    // The press is used up even when there was no hero to move.
    firstSwipe = false;
}

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe = "";
}
