#include "state/load_data_game.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/preference_store.h"
#include "state/modules.h"

void LoadDataGame::onCreate() {
    // 1. The screen keeps the system's own sleep setting; time runs normally.
    runtime().setTimeScale(1);

    auto* prefs = engine::services().preferences;
    if (prefs) {
        // 2-4. Count the start; the first start ever begins the free-reward cooldowns.
        Modules::totalUseGame = prefs->getInt("SaveTotalUseGame", 0);
        if (Modules::totalUseGame == 0) {
            Modules::SaveNewDateTime("GetSkis");
            Modules::SaveNewDateTime("GetKey");
        }
        Modules::totalUseGame = std::min(Modules::totalUseGame + 1, 1000);
        prefs->setInt("SaveTotalUseGame", Modules::totalUseGame);
        prefs->flush();
    }

    // 5-6.
    Modules::LoadDataSave();
    Modules::listResources = listResources;
}
