#pragma once
#include <memory>
#include <string>

#include "../flow_main/booted_game.h"
#include "../platform_services/temp_folder.h"
#include "platform/services/file_preference_store.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

// The whole game, headless, booted to its menu, with the profile in a real file, so a test can read
// the profile back from disk as the next start of the program would. Pages are driven by taps on their
// buttons through the engine's input, as a player's finger does.
class PagesFixture : public BootedGame {
protected:
    PagesFixture() : BootedGame("device-pages", 11) {
        store = std::make_unique<engine::FilePreferenceStore>(folder.file("profile.prefs"));
        engine::services().preferences = store.get();
    }

    // Boots to the menu with `coins` in the stored profile and the tutorial already seen.
    void Boot(int coins) {
        Modules::LoadDataSave();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        Modules::totalCoin = coins;
        Modules::SaveCoin();
        BootToMenu();
    }

    // The next start of the program: the profile file read afresh into defaults.
    void Restart() {
        store = std::make_unique<engine::FilePreferenceStore>(folder.file("profile.prefs"));
        engine::services().preferences = store.get();
        Modules::totalCoin = -1;
        Modules::totalSkis = Modules::totalHeadStart = Modules::totalScoreBooster = -1;
        Modules::levelUpgradeMagnet = -1;
        Modules::codeHeroUse = Modules::codeSkisUse = "?";
        Modules::listHeroUnlock.clear();
        Modules::listSkisUnlock.clear();
        Modules::LoadDataSave();
    }

    // The named object under `root` (depth first), failing the test when there is none.
    engine::SceneObject* Find(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* found = root ? root->findDescendant(name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A tap at the centre of an object's rect, through the input.
    void Tap(engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        rt.system<engine::UiSystem>().rebuildLayouts();
        const engine::Vec2 at = obj->get<engine::UiRect>()->rectInPixels().center();
        rt.input().queuePointerDown(1, at);
        Frame();
        rt.input().queuePointerUp(1, at);
        Frame();
    }
    void Tap(engine::SceneObject* root, const std::string& name) { Tap(Find(root, name)); }
    static std::string TextOf(engine::SceneObject* obj) {
        auto* t = obj ? obj->get<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    static std::string TextOf(const TextHandle& t) { return t ? t->text : "<none>"; }
    std::string Stored(const std::string& key) { return SaveLoadData::LoadData(key, true); }

    TempFolder folder;
    std::unique_ptr<engine::FilePreferenceStore> store;
};
