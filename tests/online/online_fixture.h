#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/fixed_location_service.h"
#include "platform/services/http_client.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/scripted_http_client.h"
#include "platform/services/social_network.h"
#include "state/game_settings.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// A component that only hosts the routines a test starts.
struct RoutineHost : engine::Cloneable<RoutineHost> {};

// A headless game with in-memory preferences, scripted device facts, a location service and an
// HTTP client of the test's choice; the shared state the client reads starts from its defaults.
class OnlineFixture : public ::testing::Test {
protected:
    OnlineFixture() {
        SaveLoadData::khoaBiMat.clear();
        engine::services().preferences = &store;
        engine::services().device = &device;
        engine::services().location = &location;
        UseHttp(scripted);
        Modules::SetServerBase("http://scores.test");
        Modules::requestTime = 0.1f;
        Modules::maxTime = 10;
        Modules::totalScore = 100;
        Modules::fbName = "Null";
        Modules::fbLinkAvatar = "Null";
        Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        Modules::countryEnemy = 1;
        Modules::fbNameEnemy.clear();
        Modules::fbAvatarEnemy.clear();
        Modules::fbHighScore.clear();
        Modules::facebookController = nullptr;
        GameSettings::geocodingBase = "http://geo.test";
        device.setDeviceId("device-0001");
        device.setSystemLanguage("en");
    }
    ~OnlineFixture() override { engine::services() = {}; }

    void UseHttp(engine::HttpClient& client) {
        http = &client;
        engine::services().http = &client;
    }
    void StoreCountry(const std::string& code) { SaveLoadData::SaveData("CodeCountry", code, true); }
    std::string StoredCountry() { return SaveLoadData::LoadData("CodeCountry", true); }

    // One frame of the game loop: the HTTP client (and a social network) is polled before the frame runs.
    void Frame() {
        http->poll();
        if (engine::SocialNetwork* social = engine::services().social) social->poll();
        rt.frame(0.02f);
    }
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Frame();
    }
    // For real sockets: frames until `done` holds, at most 10 s of wall time.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    LogCapture log;
    engine::Runtime rt;
    engine::MemoryPreferenceStore store;
    engine::FakeDeviceFacts device;
    engine::FixedLocationService location;
    engine::ScriptedHttpClient scripted;
    engine::HttpClient* http = nullptr;
    RoutineHost& host = rt.create("Host").add<RoutineHost>();
};

// The fields of a recorded post, by name.
inline std::string Field(const engine::RecordedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
        if (key == name) return value;
    return "<missing>";
}
