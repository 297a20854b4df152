/*
 * Carries shared settings and events to the objects of the main page: the sensitivity becomes
 * swipe distances, the hoverbike permission becomes lock icons, and a point gain becomes a
 * short-lived label. The routines do not call one another, and each skips its scene work when the
 * page, container or template is absent.
 */
#include <cmath>

#include "flow/page_main_game.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"
#include "progression/button_item_buy.h"
#include "state/modules.h"

void Modules::UpdateValueSensitivity() {
    // Halves go to the even neighbour (the default rounding mode).
    const int d = static_cast<int>(std::nearbyint(2.0f * static_cast<float>(50 - valueSensitivity) / 10.0f));
    PageMainGame* page = PageMainGame::Find();
    if (!page) return;
    // Adding to the origin distance, not to the current one, keeps repeated calls from piling up.
    // A sensitivity of 50 adds 0, 100 gives 2 * -50 / 10 = -10 and so a shorter swipe, and 0 gives
    // +10.
    page->minSwipeDistX = page->originSwipeDistX + static_cast<float>(d);
    page->minSwipeDistY = page->originSwipeDistY + static_cast<float>(d);
}

// An unchanged value returns before the buttons are touched. A new value is stored even when there
// is no button container.
void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    engine::SceneObject* container = containButtonBuy.get();
    if (!container) return;
    for (engine::SceneObject* button : container->children()) {
        if (ButtonItemBuy::CodeOf(button) != "headStart") continue;
        engine::SceneObject* lock = button->findChild("IconLock");
        if (!lock) continue;
        // The lock shows while the head start may not be used.
        lock->setShown(!valueSet);
        for (engine::SceneObject* part : lock->children()) part->setShown(!valueSet);
    }
}

void Modules::ShowPanelEffectAddPoint(int pointAdd, engine::Vec3 location, engine::SceneObject* parent,
                                      float timeDestroy) {
    engine::SceneObject* tpl = panelEffectAddPoint.get();
    if (!tpl || !engine::Runtime::hasCurrent()) return;
    // The template itself stays unchanged; the copy is placed and filled before it is shown, then
    // removed after timeDestroy.
    engine::SceneObject& effect = engine::runtime().copy(*tpl, parent);
    effect.setLocalPosition(location);
    if (engine::SceneObject* text = GetChildGameObject(&effect, "TextXPoint"))
        if (auto* label = text->get<engine::UiText>()) label->text = "+" + std::to_string(pointAdd);
    effect.setShown(true);
    effect.destroy(timeDestroy);
}
