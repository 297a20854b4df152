/*
 * Fills a shop row from the level that its code selects, afresh on each show, and hides the row's
 * note.
 */
#include "progression/upgrades_controller.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/upgrade_levels.h"

void UpgradesController::LoadDataNow() {
    const int* level = upgrade_levels::Level(codeItem);
    if (!level) return;
    if (engine::UiText* cost = textCost.get()) cost->text = std::to_string(upgrade_levels::Price(*level, maxCost));
    // A maximum of zero or less shows a full bar instead of dividing by zero; level 3 of 10 fills
    // 0.3.
    if (engine::UiImage* bar = progressBox.get())
        bar->setFillAmount(Modules::maxLevelItem > 0 ? static_cast<float>(*level) / static_cast<float>(Modules::maxLevelItem) : 1.0f);
}

void UpgradesController::onShow() {
    LoadDataNow();
    if (engine::UiText* note = textNote.get()) note->object()->setShown(false);
}
