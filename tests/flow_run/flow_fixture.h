/*
 * Gives each test its own runtime, stepped by hand in frames of 0.02 s, with the global services
 * pointing at fakes the fixture owns. The constructor installs the services first, then resets the
 * Modules statics, which outlive a test, and last builds the canvas and page roots and publishes
 * the pages in Modules. Tests then act on the shared state, advance frames and read results from
 * labels, the store or the page probes.
 */
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/scripted_http_client.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_text.h"
#include "progression/page_open_mystery_box.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// Answers "CallStart" like a page component; counts how often it was started.
struct PageProbe : engine::Cloneable<PageProbe> {
    int starts = 0;
    // Messages other than "CallStart" return false and leave the count alone, so a test can tell
    // no start, one start and a double start apart.
    bool receive(std::string_view message, const engine::MessageArg&) override {
        if (message != "CallStart") return false;
        ++starts;
        return true;
    }
};

// A headless game with an in-memory profile, a scripted score server, a UI canvas and the page roots
// the end of a run chooses between; the shared state of a run starts from its defaults.
class FlowFixture : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the services can take their addresses
    // and the page roots can be created in rt.
    FlowFixture() {
        SaveLoadData::khoaBiMat.clear();
        engine::services().preferences = &store;
        engine::services().device = &device;
        engine::services().http = &http;
        device.setDeviceId("device-flow");
        Modules::SetServerBase("http://scores.test");
        ResetRunState();
        canvas.add<engine::UiCanvas>();
        Modules::containMainGame = &rt.create("ContainMainGame");
        Modules::containHighScore = &PageRoot("ContainHighScore", highScorePage);
        Modules::containOpenBox = &BoxPageRoot();
        Modules::containAchievement = &PageRoot("ContainAchievement", achievementPage);
    }
    // rt is declared first and therefore destroyed last, after the store, device and HTTP fakes.
    // Clearing the services here keeps its teardown from reaching fakes that are already gone.
    ~FlowFixture() override {
        rt.setTimeScale(1);
        engine::services() = {};
    }

    // Every value a test relies on has to be listed here, because statics keep what the previous
    // test left in them.
    static void ResetRunState() {
        Modules::totalKey = 10;
        Modules::totalCoin = 0;
        Modules::totalScore = 100;
        Modules::totalSkis = 5;
        Modules::totalHeadStart = 0;
        Modules::totalScoreBooster = 0;
        Modules::totalMysteryBox = 0;
        Modules::listSkisUnlock = {"001"};
        Modules::bonusFirst = 0;
        Modules::coinPlayer = 0;
        Modules::scorePlayer = 0;
        Modules::timeSaveMe = 0;
        Modules::statusGame = StatusGame::over;
        Modules::nextPageOpenBox = "";
        Modules::indexLanguage = 0;
        // Type 2 is the bonus-road message, which a following banner may replace at once. Starting
        // from 1 could make a visible banner hold back the first message.
        Modules::oldTypeMessage = 2;
        Modules::dataMissionsUse = Modules::dataMissionsNew = Modules::dataMissionsOld = "";
        Modules::dataChallengeUse = Modules::dataChallengeNew = Modules::dataChallengeOld = "";
        Modules::newMissions = Modules::newChallenge = false;
        // With these on, the first goal a server offers is taken without a tap. Tests that want an
        // offer to wait switch them off.
        Modules::autoGetMissions = Modules::autoGetChallenge = true;
        Modules::runItemMissions = Modules::totalItemMissions = 0;
        Modules::listTextRequire.clear();
        Modules::listTextColect.clear();
        Modules::listMissions.clear();
        Modules::listIconBonus.clear();
        Modules::gameGuide = "NO";
        Modules::requestTime = 0.1f;
        Modules::maxTime = 10;
        // These handles may still name objects of the previous test's runtime, so each is emptied.
        // A derived fixture sets the ones it needs afterwards, in its own constructor.
        for (ObjectHandle* h : {&Modules::mesSaveMeBox, &Modules::mesNotEnoughKey, &Modules::bonusFirstBox,
                                &Modules::mainCharacter, &Modules::panelMissions, &Modules::panelChallenge,
                                &Modules::panelBonus, &Modules::panelTextEffectBonus, &Modules::panelTextEffectWinLose,
                                &Modules::panelCrackGlass, &Modules::parReborn, &Modules::containButtonBuy,
                                &Modules::containMesItems, &Modules::panelGameGuide, &Modules::poolOthers})
            *h = nullptr;
        Modules::textXPointPlay = nullptr;
        Modules::listResources = nullptr;
    }

    // One frame of the game loop; the HTTP client answers before the frame runs.
    void Frame(bool pollHttp = true) {
        // Passing false holds the scripted replies back while game time goes on, which is how a
        // slow server is played.
        if (pollHttp) http.poll();
        rt.frame(0.02f);
    }
    void RunSeconds(float seconds, bool pollHttp = true) {
        // Adding 0.5 rounds to the nearest frame count: 0.3 s is 15 frames even if the float
        // division lands just below 15.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Frame(pollHttp);
    }

    std::string Stored(const std::string& key) { return SaveLoadData::LoadData(key, true); }
    static std::string TextOf(engine::SceneObject* obj) {
        auto* t = obj ? obj->get<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    static std::string TextOf(engine::UiText* t) { return t ? t->text : "<none>"; }
    static std::string TextOf(const TextHandle& t) { return TextOf(t.get()); }

    engine::Runtime rt;
    engine::MemoryPreferenceStore store;
    engine::FakeDeviceFacts device;
    engine::ScriptedHttpClient http;
    // Built from rt, so it must stay declared after it.
    engine::SceneObject& canvas = rt.create("Canvas");
    PageProbe* highScorePage = nullptr;
    PageOpenMysteryBox* openBoxPage = nullptr;  // the real page: the run end starts it directly
    PageProbe* achievementPage = nullptr;

private:
    // The page component sits on a child called "MainCamera". The root is hidden last, so a test
    // sees it shown only if the run's end opens it.
    engine::SceneObject& BoxPageRoot() {
        engine::SceneObject& root = rt.create("ContainOpenBox");
        openBoxPage = &rt.create("MainCamera", &root).add<PageOpenMysteryBox>();
        root.setShown(false);
        return root;
    }
    // Hands the probe back through the reference, so the member of the fixture follows this page's
    // starts.
    engine::SceneObject& PageRoot(const std::string& name, PageProbe*& probe) {
        engine::SceneObject& root = rt.create(name);
        probe = &rt.create("MainCamera", &root).add<PageProbe>();
        root.setShown(false);
        return root;
    }
};
