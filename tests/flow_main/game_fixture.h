#pragma once
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/game_scenes.h"
#include "flow/page_main_game.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/scripted_http_client.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// The whole game, headless, in this process: an in-memory profile, a score server that answers
// nothing, and the real loading and game scenes on a 480 × 800 screen (one reference unit = one pixel).
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        SaveLoadData::khoaBiMat.clear();
        engine::services().preferences = &store;
        engine::services().device = &device;
        engine::services().http = &http;
        device.setDeviceId("device-main-page");
        device.setSystemLanguage("en");
        engine::random::seed(7);
        rt.input().setScreenSize({480, 800});
        content::RegisterGameScenes(rt);
    }
    ~GameFixture() override {
        rt.setTimeScale(1);
        engine::services() = {};
    }

    // A profile that has seen the tutorial, so runs start on the ordinary street.
    // The profile is read once first so the save uses this device's scramble key.
    void TutorialDone() {
        Modules::LoadDataSave();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    }
    // Keys in the stored profile (a fresh profile has none).
    void StoredKeys(int keys) {
        Modules::LoadDataSave();
        Modules::totalKey = keys;
        Modules::SaveKey();
    }

    void Frame() {
        http.poll();
        rt.frame(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Runs frames until `done` holds or `limit` seconds pass; true when it held.
    template <class Done>
    bool RunUntil(Done done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Boots through the loading scene into the game scene's menu.
    void BootToMenu() {
        rt.loadScene(std::string(content::kLoadingScene));
        ASSERT_TRUE(RunUntil([&] { return Page() && Modules::statusGame == StatusGame::menu && Modules::mainCharacter; }, 30))
            << "the main page never came up";
        Frames(2);
    }

    // Taps "play" on the menu through the UI and waits for the run.
    void StartRun() {
        TapPixel(CenterOf("TapToPlay"));
        ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 10)) << "no run started";
        Frames(2);
    }

    PageMainGame* Page() const { return PageMainGame::Find(); }

    engine::Vec2 CenterOf(const std::string& name);

    // Pointer gestures, one queued event per frame as a finger would make them.
    void Press(engine::Vec2 at) {
        rt.input().queuePointerDown(1, at);
        Frame();
    }
    void Drag(engine::Vec2 to) {
        rt.input().queuePointerMove(1, to);
        Frame();
    }
    void Release(engine::Vec2 at) {
        rt.input().queuePointerUp(1, at);
        Frame();
    }
    void TapPixel(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    void Swipe(engine::Vec2 from, engine::Vec2 to) {
        Press(from);
        Drag(to);
        Release(to);
    }
    // A point of the play screen where no HUD element takes the press.
    static constexpr engine::Vec2 kFree{240, 330};

    engine::Runtime rt;
    engine::MemoryPreferenceStore store;
    engine::FakeDeviceFacts device;
    engine::ScriptedHttpClient http;
};
