/*
 * Starts a real server with seeded accounts in a temporary directory and builds the game's social
 * side against it, so that tests exercise the full path from dialog to stored data. The
 * constructor writes the seed, starts the server, points the game at its address and calls Restart
 * for the first start. Restart can be called again at any time: it replaces the controller and the
 * network client but keeps the server and the files, so whatever survives was saved. LogInAsSam,
 * RunFor and Graph run frames while they wait, because answers are delivered as the game runs.
 */
#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "content/online/social_content.h"
#include "online_fixture.h"
#include "online/facebook_controller.h"
#include "online/message_login_fb.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/curl_http_client.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/local_social_network.h"
#include "platform/services/memory_preference_store.h"
#include "platform/ui/ui_text_input.h"
#include "server_process.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// The friends every test's player ("Sam") finds waiting on the network, best first.
inline constexpr const char* kSeed = R"({"accounts": [
    {"name": "Mia Rose Park", "picture": 1, "score": 1200},
    {"name": "Leo", "picture": 2, "score": 700},
    {"name": "Ines", "picture": 4, "score": 300},
    {"name": "Friend0"}, {"name": "Friend1"}, {"name": "Friend2"}, {"name": "Friend3"}, {"name": "Friend4"},
    {"name": "Friend5"}, {"name": "Friend6"}, {"name": "Friend7"}, {"name": "Friend8"}, {"name": "Friend9"},
    {"name": "Friend10"}, {"name": "Friend11"}, {"name": "Friend12"}, {"name": "Friend13"}, {"name": "Friend14"},
    {"name": "Friend15"}, {"name": "Friend16"}, {"name": "Friend17"}, {"name": "Friend18"}, {"name": "Friend19"}],
  "friends": [["Mia Rose Park", "Sam"], ["Leo", "Sam"], ["Ines", "Sam"]]})";

// A real zorvik-server with a seeded social network, and the game's side of it in the online
// fixture's headless game, on libcurl and the local network client. Restart() plays a new start
// of the game: the profile and the network's account file are read again.
class SocialFixture : public OnlineFixture {
protected:
    SocialFixture() {
        char pattern[] = "/tmp/zorvik-social-test-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        // The stream is a temporary and closes at the end of this statement, so the seed is
        // completely on disk before the server starts and reads it.
        std::ofstream(dir_ / "seed.json") << SeedFile();
        // Port 0 lets the system pick a free port, so tests can run side by side. The real number
        // is asked from the server afterwards.
        server_ = std::make_unique<server_test::ServerProcess>(std::vector<std::string>{
            "--listen", "127.0.0.1:0", "--data", (dir_ / "server").string(), "--threads", "2", "--social-seed",
            (dir_ / "seed.json").string()});
        base_ = "http://127.0.0.1:" + std::to_string(server_->port());
        Modules::SetServerBase(base_);
        UseHttp(curl);
        device.setDeviceId("device-social-test");
        Restart();
    }
    ~SocialFixture() override {
        // The services hold a plain pointer to the client that this fixture owns, so it is cleared
        // before the members are destroyed.
        engine::services().social = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    virtual std::string SeedFile() const { return kSeed; }

    void Restart() {
        // The old controller is destroyed and a frame is run before anything is reset, so it is
        // not there to act on the new values.
        if (controller) controller->object()->destroy();
        controller = nullptr;
        Frame();
        // These statics keep their values from the previous start or test. Setting defaults before
        // the load means that each later value is either saved data or a known default.
        Modules::totalCoin = 0;
        Modules::bonusFacebook = "No";
        Modules::listHeroUnlock = {"001"};
        Modules::coinMaxInvite = 5000;
        Modules::fbName = "Null";
        Modules::fbID = "Null";
        Modules::fbMyAvatar = nullptr;
        Modules::fbLinkAvatar = "Null";
        Modules::countryEnemy = 1;
        Modules::LoadDataSave();
        // The new client reads the same account file, which is how a log-in outlasts a restart.
        // The global pointer is set right after, since the client it pointed to is gone, and
        // before the controller is built.
        social = std::make_unique<engine::LocalSocialNetwork>(curl, base_, (dir_ / "account.json").string());
        engine::services().social = social.get();
        controller = &content::social::BuildFacebookController(rt);
        content::social::BuildNetworkScreens(rt, *controller);
        Frame();
    }

    // Logs in as Sam through the log-in box, as a player would.
    void LogInAsSam() {
        controller->FBlogin();
        MessageLoginFB* box = controller->loginBox.get();
        ASSERT_TRUE(box && box->object()->shown()) << "no log-in box";
        box->inputName->setText("Sam");
        box->ButtonPictureClick(3);
        box->ButtonLoginClick();
        // The name and the picture may arrive in different frames, so both are waited for; a test
        // can then use the avatar at once.
        ASSERT_TRUE(RunUntil([&] { return Modules::fbName == "Sam" && Modules::fbMyAvatar; })) << "no log-in";
        // The publish permission follows the log-in.
        RunFor(0.3);
    }

    void RunFor(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Measured in real time because the server answers in real time. The short sleep keeps the
        // loop from using a whole core between frames.
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A graph call the test makes for itself, waited for.
    engine::SocialResult Graph(const std::string& path, const std::string& method = "GET", engine::FormFields form = {}) {
        // Stays empty until the callback fills it during a frame. If no answer comes in time the
        // test is marked as failed and an empty result is returned, so the caller needs no check
        // of its own.
        std::optional<engine::SocialResult> result;
        social->graphRequest(path, method, form, [&](const engine::SocialResult& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(engine::SocialResult{});
    }
    // Reads the first score entry. The fallback -1 means that no score was found, which keeps it
    // apart from a stored 0.
    long long StoredScore() { return engine::jsonInteger(Graph("/me/scores").data, "data/0/score", -1); }

    std::filesystem::path dir_;
    std::unique_ptr<server_test::ServerProcess> server_;
    std::string base_;
    // Declared before `social`, which is built on it, so that the network client is destroyed
    // first. The server is declared earlier still and outlives both.
    engine::CurlHttpClient curl;
    std::unique_ptr<engine::LocalSocialNetwork> social;
    FacebookController* controller = nullptr;
};
