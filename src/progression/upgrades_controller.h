#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// An upgrade row of the shop (codes as in upgrade_levels.h): shows the next level's price on its cost
// label and the level reached on its bar.
class UpgradesController : public engine::Cloneable<UpgradesController> {
public:
    int codeItem = 0;
    engine::Handle<engine::UiImage> progressBox;  // the bar's fill image
    TextHandle textCost;
    TextHandle textNote;
    float maxCost = 256000;

    void LoadDataNow();
    // The row starts afresh each time it shows.
    void onShow() override;
};
