// The views a player sees in the first minute, drawn by the real renderer.
#include "character/hero_controller.h"
#include "flow/autopilot.h"
#include "game_look_fixture.h"

namespace {

// Steps the game through menus, runs and power-ups and takes a named picture at chosen moments.
// The pictures are for looking at: no test here checks a pixel, so a test fails only on its few
// assertions or on what the fixtures check. Most tests mark the tutorial done before booting to
// the menu, then start a run and fetch the hero, which has to follow the run's start.
class GameViews : public GameLookFixture {};

TEST_F(GameViews, RunStartDuckAndHoverboard) {
    TutorialDone();
    BootToMenu();
    Seconds(1.0f);
    Shot("menu");
    StartRun();
    Shot("run_start");
    HeroController* hero = HeroController::Main();
    ASSERT_NE(hero, nullptr);
    hero->UseSkis();
    Seconds(0.6f);
    Shot("hoverboard");
    Seconds(1.5f);
    Shot("hoverboard_later");
    hero->MoveDown(false);
    // Twelve frames of 1/60 s put the picture 0.2 s after the move began.
    Frames(12);
    Shot("duck");
    Seconds(1.0f);
    hero->MoveUp(false);
    Frames(20);
    Shot("jump");
}

TEST_F(GameViews, TutorialSteps) {
    BootToMenu();
    StartRun();
    Shot("tutorial_0");
    // Offsets from kFree, one swipe along each direction of both axes.
    const engine::Vec2 moves[] = {{-120, 0}, {120, 0}, {0, 120}, {0, -120}};
    int step = 1;
    for (engine::Vec2 d : moves) {
        Swipe(kFree, {kFree.x + d.x, kFree.y + d.y});
        Seconds(1.2f);
        // Counting starts at 1 because tutorial_0 is the view before any swipe, so the four swipes
        // give tutorial_1 to tutorial_4.
        Shot("tutorial_" + std::to_string(step++));
    }
}

TEST_F(GameViews, AutopilotRun) {
    TutorialDone();
    BootToMenu();
    engine::SceneObject& bot = rt.create("Autopilot");
    bot.add<Autopilot>();
    for (int i = 0; i < 12; ++i) {
        Seconds(3.0f);
        Shot("auto_" + std::to_string(i));
    }
}

}  // namespace

namespace {
TEST_F(GameViews, BannersAndBoxes) {
    for (const char* lang : {"en", "ja", "zh"}) {
        SCOPED_TRACE(lang);
        device.setSystemLanguage(lang);
        // The app takes other codes than the device: ja becomes JP, zh becomes CN, and the rest
        // EN. Wrapping one side in std::string compares the text rather than the pointers.
        app_->setLanguage(lang == std::string("ja") ? "JP" : lang == std::string("zh") ? "CN" : "EN");
        TutorialDone();
        BootToMenu();
        Seconds(1);
        Shot(std::string("menu_") + lang);
        StartRun();
        Shot(std::string("banner_a_") + lang);
        Seconds(1.5f);
        Shot(std::string("banner_b_") + lang);
        Seconds(2.5f);
        Shot(std::string("banner_c_") + lang);
        Modules::ShowBonusFirst();
        Seconds(1.0f);
        Shot(std::string("bonus_first_") + lang);
        // All three languages share one runtime, so each pass leaves the game scene and empties
        // the saved state before the next one boots.
        rt.loadScene("Empty");
        Frames(2);
        SaveLoadData::khoaBiMat.clear();
        store = engine::MemoryPreferenceStore();
    }
}
}  // namespace

namespace {
TEST_F(GameViews, RunEffects) {
    TutorialDone();
    StoredKeys(5);
    BootToMenu();
    StartRun();
    HeroController* hero = HeroController::Main();
    ASSERT_NE(hero, nullptr);
    hero->CreateEffectItemFly(1);
    Seconds(0.5f);
    Shot("speed_lines");
    hero->RemoveEffectItemFly();
    ASSERT_TRUE(Modules::HandleReborn());
    Frames(8);
    Shot("revival_burst");
    Seconds(1.0f);
    hero->RebornSkis();
    Frames(8);
    Shot("board_crash");
}
}  // namespace

namespace {
TEST_F(GameViews, JetpackFlight) {
    TutorialDone();
    BootToMenu();
    StartRun();
    HeroController* hero = HeroController::Main();
    ASSERT_NE(hero, nullptr);
    hero->RunFunctionItem(TypeItems::jetpack, 0, false);
    for (int i = 0; i < 8; ++i) {
        Seconds(1.5f);
        Shot("jetpack_" + std::to_string(i));
    }
}

TEST_F(GameViews, AutopilotEverySecond) {
    TutorialDone();
    BootToMenu();
    engine::SceneObject& bot = rt.create("Autopilot");
    bot.add<Autopilot>();
    for (int i = 0; i < 60; ++i) {
        Seconds(1.0f);
        // Shot would capture a frame even with no directory to write to; the check spares those 60
        // captures while the run still plays its full minute.
        if (std::getenv("ZORVIK_SHOTS_DIR")) Shot("every_" + std::to_string(i));
    }
}
}  // namespace

namespace {
TEST_F(GameViews, DuckOnAClearRoad) {
    TutorialDone();
    BootToMenu();
    StartRun();
    HeroController* hero = HeroController::Main();
    ASSERT_NE(hero, nullptr);
    hero->MoveDown(false);
    Frames(10);
    Shot("duck_clear");
}
}  // namespace
