#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../platform_services/temp_folder.h"
#include "content/scenes/game_scenes.h"
#include "flow/page_main_game.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/scripted_http_client.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// The whole game, headless, booted to its menu, with the profile in a real file, so a test can read
// the profile back from disk as the next start of the program would. Pages are driven by taps on their
// buttons through the engine's input, as a player's finger does.
class PagesFixture : public ::testing::Test {
protected:
    PagesFixture() {
        SaveLoadData::khoaBiMat.clear();
        store = std::make_unique<engine::FilePreferenceStore>(folder.file("profile.prefs"));
        engine::services().preferences = store.get();
        engine::services().device = &device;
        engine::services().http = &http;
        device.setDeviceId("device-pages");
        device.setSystemLanguage("en");
        engine::random::seed(11);
        rt.input().setScreenSize({480, 800});
        content::RegisterGameScenes(rt);
    }
    ~PagesFixture() override {
        rt.setTimeScale(1);
        engine::services() = {};
    }

    // Boots to the menu with `coins` in the stored profile and the tutorial already seen.
    void Boot(int coins) {
        Modules::LoadDataSave();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        Modules::totalCoin = coins;
        Modules::SaveCoin();
        rt.loadScene(std::string(content::kLoadingScene));
        ASSERT_TRUE(RunUntil([&] { return PageMainGame::Find() && Modules::statusGame == StatusGame::menu && Modules::mainCharacter; }, 30));
        Frames(2);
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

    void Frame() {
        http.poll();
        rt.frame(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    template <class Done>
    bool RunUntil(Done done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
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
    engine::FakeDeviceFacts device;
    engine::ScriptedHttpClient http;
    engine::Runtime rt;
};
