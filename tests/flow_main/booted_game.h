#pragma once
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/game_scenes.h"
#include "flow/page_main_game.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/scripted_http_client.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// The real loading and game scenes on a headless 480 x 800 screen (one reference unit = one pixel),
// with a scripted score server and a fixed seed, stepped one 1/60 s frame at a time as the desktop
// loop steps them. The profile store is the deriving fixture's choice: it sets
// engine::services().preferences before it boots.
class BootedGame : public ::testing::Test {
protected:
    BootedGame(const std::string& deviceId, unsigned seed) {
        SaveLoadData::khoaBiMat.clear();
        engine::services().device = &device;
        engine::services().http = &http;
        device.setDeviceId(deviceId);
        device.setSystemLanguage("en");
        engine::random::seed(seed);
        rt.input().setScreenSize({480, 800});
        content::RegisterGameScenes(rt);
    }
    ~BootedGame() override {
        rt.setTimeScale(1);
        engine::services() = {};
    }

    // One frame: the score server's replies that are due (and whatever else a fixture polls), then
    // the game.
    void Frame() {
        http.poll();
        PollServices();
        rt.frame(1.0f / 60.0f);
    }
    // Other services a fixture installs that deliver their news from the frame loop, as the program
    // polls them.
    virtual void PollServices() {}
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
        ASSERT_TRUE(RunUntil([] { return PageMainGame::Find() && Modules::statusGame == StatusGame::menu && Modules::mainCharacter; }, 30))
            << "the main page never came up";
        Frames(2);
    }

    engine::FakeDeviceFacts device;
    engine::ScriptedHttpClient http;
    engine::Runtime rt;
};
