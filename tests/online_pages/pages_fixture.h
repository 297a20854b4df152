/*
 * Builds a headless game around the rankings and new-best pages and lets a test drive it by hand.
 * The constructor points the engine's services at the fixture's own fakes, resets the shared
 * Modules state and then builds the pages. A test scripts replies on the HTTP client, opens a
 * page, runs frames and reads back what the rows and texts show. Frame is the single step
 * everything else repeats: it polls HTTP, then advances the runtime.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/high_score_page.h"
#include "content/scenes/rankings_page.h"
#include "online/page_achievement.h"
#include "online/page_high_score.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/scripted_http_client.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// Answers "CallStart" like a page component; counts how often it was started.
struct StartProbe : engine::Cloneable<StartProbe> {
    int starts = 0;
    bool receive(std::string_view message, const engine::MessageArg&) override {
        if (message != "CallStart") return false;
        ++starts;
        return true;
    }
};

// The game's own rankings and new-best pages, as the game scene builds them, on a headless runtime
// with an in-memory profile and a score server of the test's choice; a main page root and a
// mystery-box root stand beside them.
class PagesFixture : public ::testing::Test {
protected:
    PagesFixture() {
        SaveLoadData::khoaBiMat.clear();
        engine::services().preferences = &store;
        engine::services().device = &device;
        UseHttp(scripted);
        device.setDeviceId("device-pages");
        // Modules is static and keeps its values from one test to the next, so a known start is
        // set here.
        Modules::SetServerBase("http://scores.test");
        Modules::requestTime = 0.1f;
        Modules::maxTime = 10;
        Modules::totalScore = 100;
        Modules::totalCoin = 0;
        Modules::coinPlayer = 0;
        Modules::totalKey = 0;
        Modules::totalMysteryBox = 0;
        Modules::showScorePlay = false;
        Modules::fbName = "Null";
        Modules::fbLinkAvatar = "Null";
        Modules::statusGame = StatusGame::menu;
        Modules::facebookController = nullptr;
        Modules::listHeroUse.clear();
        rt.input().setScreenSize({480, 800});
        main.add<engine::UiCanvas>();
        Modules::containMainGame = &main;
        openBox.add<engine::UiCanvas>();
        rt.create("MainCamera", &openBox).add<StartProbe>();
        openBox.setShown(false);
        Modules::containOpenBox = &openBox;
        rankings = content::BuildRankingsPage(rt);
        highScore = content::BuildHighScorePage(rt);
        Modules::containAchievement = rankings.root;
        Modules::containHighScore = highScore.root;
    }
    // The services hold plain pointers to members of this fixture; they are cleared before those
    // members are destroyed.
    ~PagesFixture() override { engine::services() = {}; }

    // Sets both pointers together: the pages send through the services, while Frame polls the
    // client kept in http.
    void UseHttp(engine::HttpClient& client) {
        http = &client;
        engine::services().http = &client;
    }
    // Polling comes first, so a reply that poll delivers is already there for the frame that
    // follows.
    void Frame() {
        http->poll();
        rt.frame(0.02f);
    }
    // Adding 0.5 rounds to the nearest frame count, so 2.5 s gives 125 frames even if the float
    // division lands just below.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Frame();
    }
    // Shows the rankings page and starts it, as the menu and the end of a run do (a page open
    // already is left first).
    void OpenRankings() {
        rankings.root->setShown(false);
        main.setShown(false);
        rankings.root->setShown(true);
        rankings.page->CallStart();
    }
    // Looks at the scripted client alone; requests sent through another client given to UseHttp
    // are not counted.
    size_t Requests(const std::string& link) const {
        size_t n = 0;
        for (const auto& request : scripted.requests()) n += request.url == link;
        return n;
    }

    // What one row of a list shows.
    struct ShownRow {
        std::string index, name, score;
        bool striped;
    };
    static std::string TextOf(engine::SceneObject* root, const char* child) {
        engine::SceneObject* obj = Modules::GetChildGameObject(root, child);
        auto* text = obj ? obj->get<engine::UiText>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Hidden rows are left out, and a list without "Content" gives no rows.
    static std::vector<ShownRow> RowsOf(const ObjectHandle& list) {
        std::vector<ShownRow> rows;
        engine::SceneObject* content = Modules::GetChildGameObject(list.get(), "Content");
        if (!content) return rows;
        for (engine::SceneObject* row : content->children()) {
            if (!row->shownSelf()) continue;
            auto* back = row->get<engine::UiImage>();
            rows.push_back({TextOf(row, "Index"), TextOf(row, "Name"), TextOf(row, "Score"),
                            back && back->color == Modules::colorListLine});
        }
        return rows;
    }

    // Must stay above main and openBox, whose initialisers create their objects in this runtime.
    engine::Runtime rt;
    engine::MemoryPreferenceStore store;
    engine::FakeDeviceFacts device;
    engine::ScriptedHttpClient scripted;
    engine::HttpClient* http = nullptr;
    engine::SceneObject& main = rt.create("ContainMainGame");
    engine::SceneObject& openBox = rt.create("ContainOpenBox");
    content::RankingsPage rankings{};
    content::HighScorePage highScore{};
};
