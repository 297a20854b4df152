/*
 * Checks the three turns a run can take once it stops: game over, a reset to the menu, and a
 * revival. The static fields of Modules are the shared state, so each test first seeds the fields
 * its call works on, then makes one call and reads back fields, stored values and shown scene
 * objects. Scene objects a test needs are created through the fixture's runtime and handed to
 * Modules as pointers before the call. The seeds differ from the expected results wherever a
 * change is to be proved.
 */
#include "character/enemy_controller.h"
#include "character/hero_controller.h"
#include "flow/list_resources_game.h"
#include "flow_fixture.h"
#include "online/load_list_enemy.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_image.h"
#include "world/barrier_controller.h"
#include "world/barrier_information.h"
#include "world/item_information.h"

namespace {

using RunEndTest = FlowFixture;

TEST_F(RunEndTest, TheEndOfARunOpensTheRightPageAndKeepsCoinsAndBest) {
    const struct {
        float score;
        int mysteryBoxes;
        const char* page;
    } cases[] = {
        {250, 2, "high score"},   // a new best wins over the mystery boxes
        {50, 2, "mystery box"},
        {50, 0, "rankings"},
        {100, 0, "rankings"},     // equal to the best is no new best
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Seeded again on each pass because HandleGameOver changes the totals: the first case
        // raises totalScore to 250, and every case turns 40 + 7 coins into 47.
        Modules::totalScore = 100;
        Modules::totalCoin = 40;
        Modules::coinPlayer = 7;
        Modules::scorePlayer = c.score;
        Modules::totalMysteryBox = c.mysteryBoxes;
        Modules::nextPageOpenBox = "";
        Modules::containMainGame->setShown(true);
        // The start counters keep growing over the cases, so the checks below compare differences,
        // not absolute counts.
        int before[] = {highScorePage->starts, achievementPage->starts};
        openBoxPage->openDone = true;  // what the last box left; a start makes the page ready again
        // Hidden before the call, so a page found shown afterwards was opened by this case and not
        // by the one before.
        for (auto* root : {&Modules::containHighScore, &Modules::containOpenBox, &Modules::containAchievement})
            (*root)->setShown(false);

        Modules::HandleGameOver();

        EXPECT_TRUE(Modules::showScorePlay);
        EXPECT_EQ(Modules::totalCoin, 47);
        EXPECT_EQ(Stored("SaveCoin"), "47");
        EXPECT_FALSE(Modules::containMainGame->shownSelf());
        // A std::string makes the == checks below compare text; comparing the const char* with a
        // literal would compare pointers.
        std::string page = c.page;
        EXPECT_EQ(highScorePage->starts - before[0], page == "high score" ? 1 : 0);
        // openDone was set to true above, so finding it false proves that the box page started; in
        // the other cases it has to stay true.
        EXPECT_EQ(!openBoxPage->openDone, page == "mystery box");
        EXPECT_EQ(achievementPage->starts - before[1], page == "rankings" ? 1 : 0);
        EXPECT_EQ(Modules::containHighScore->shownSelf(), page == "high score");
        EXPECT_EQ(Modules::containOpenBox->shownSelf(), page == "mystery box");
        EXPECT_EQ(Modules::containAchievement->shownSelf(), page == "rankings");
        // Only the 250 case beats the seeded 100; scores of 50 and 100 leave the best at 100.
        EXPECT_EQ(Modules::totalScore, std::max(100.0f, c.score));
        EXPECT_EQ(Modules::nextPageOpenBox, page == "mystery box" ? "ShowAchievement" : "");
    }
    EXPECT_EQ(Stored("SaveScore").empty(), false) << "the new best was stored";
}

// Every counter starts away from its reset value, so a field that ResetGame forgets keeps its seed
// and fails its check.
TEST_F(RunEndTest, TheRunResetClearsTheCountersAndTheRunsLeftovers) {
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.4f;
    Modules::coinPlayer = 12;
    Modules::scorePlayer = 999;
    Modules::xPointPlayer = 4;
    Modules::timeSaveMe = 3;
    Modules::useMagnet = Modules::useSkis = Modules::useBonus = true;
    Modules::totalMysteryBox = 2;
    Modules::distanceEnemy = 0;
    Modules::startViewOnline = true;
    engine::SceneObject& buttons = rt.create("Buttons");
    rt.create("HeadStart", &buttons);
    rt.create("Booster", &buttons);
    Modules::containButtonBuy = &buttons;
    engine::SceneObject& crack = rt.create("Crack");
    Modules::panelCrackGlass = &crack;
    engine::SceneObject& hud = rt.create("XPoint");
    Modules::textXPointPlay = &hud.add<engine::UiText>();
    // The guide is left as if in a late step: text "Swipe up", arrow turned by 90 degrees and
    // hidden, step 4. The reset has to bring back all parts of the first step together: "Swipe
    // left", angle 0, arrow shown, icon off.
    engine::SceneObject& guide = rt.create("Guide");
    rt.create("TextGuide", &guide).add<engine::UiText>().text = "Swipe up";
    engine::SceneObject& arrow = rt.create("ArrowGuide", &guide);
    arrow.setLocalEuler({0, 0, 90});
    arrow.setShown(false);
    auto& icon = rt.create("IconItemBuy", &guide).add<engine::UiImage>();
    Modules::panelGameGuide = &guide;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 4;
    // The rival list of the last run is dropped and fetched anew by the client on the resource holder.
    engine::SceneObject& holder = rt.create("ListResources");
    Modules::listResources = &holder.add<ListResourcesGame>();
    holder.add<LoadListEnemy>();
    Modules::fbNameEnemy = {"last run's rival"};

    Modules::ResetGame();
    // One frame runs before the checks, so they see the scene as it stands after an update and not
    // in the middle of the reset.
    Frame();

    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(Modules::scorePlayer, 0);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    // The three flags are joined with ||, so one flag left on is enough to fail.
    EXPECT_FALSE(Modules::useMagnet || Modules::useSkis || Modules::useBonus);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(buttons.childCount(), 0u);
    EXPECT_FALSE(crack.shownSelf());
    EXPECT_EQ(TextOf(Modules::textXPointPlay), "x1");
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_EQ(TextOf(guide.findChild("TextGuide")), "Swipe left");
    EXPECT_TRUE(arrow.shownSelf());
    EXPECT_NEAR(arrow.localEuler().z, 0, 1e-3);
    EXPECT_FALSE(icon.enabled());
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    EXPECT_FALSE(http.requests().empty()) << "the rival fetch starts with the score post";
}

TEST_F(RunEndTest, ARevivalClearsBarriersAndPickupsAroundTheHeroOnly) {
    rt.system<engine::PhysicsWorld>();
    engine::SceneObject& hero = rt.create("Hero");
    // Off the middle on purpose: the revival must bring x from 5 back to 0.
    hero.setPosition({5, 0, 0});
    hero.add<HeroController>();
    Modules::mainCharacter = &hero;
    EnemyController& chaser = rt.create("Chaser", Modules::containMainGame.get()).add<EnemyController>();
    chaser.overGame = true;
    chaser.pointZNear = -6;
    chaser.pointZFar = -40;
    engine::SceneObject& chaserMesh = rt.create("Mesh", chaser.object());
    Modules::distanceEnemy = 0;  // the chaser caught the hero
    engine::SceneObject& reborn = rt.create("ParReborn");
    // With playOnShow off, showing the parent alone does not start the emitter, so a playing
    // emitter proves that the revival started it on the child.
    auto& sparks = rt.create("Sparks", &reborn).addWith<engine::ParticleEmitter>(
        [](engine::ParticleEmitter& e) { e.playOnShow = false; });
    Modules::parReborn = &reborn;
    Modules::speedGame = 0.5f;  // radius 100 × 0.5 = 50
    auto pickup = [&](const char* name, TypeItems kind, float z) -> engine::SceneObject& {
        engine::SceneObject& obj = rt.create(name);
        obj.setPosition({0, 0, z});
        obj.add<engine::BoxCollider>().setTrigger(true);
        obj.add<ItemInformation>().typeItem = kind;
        return obj;
    };
    // The collider and its BarrierInformation sit on a child, while the controller sits on the
    // root. The clearing has to follow parentBarrier from the part it finds to the root, which is
    // the object checked below.
    auto barrier = [&](const char* name, float z, bool neverDestroy) -> engine::SceneObject& {
        engine::SceneObject& root = rt.create(name);
        root.setPosition({0, 0, z});
        root.add<BarrierController>().startNow = true;
        engine::SceneObject& part = rt.create("Part", &root);
        part.add<engine::BoxCollider>();
        auto& info = part.add<BarrierInformation>();
        info.neverDestroy = neverDestroy;
        info.parentBarrier = &root;
        return root;
    };
    // With a radius of 50 the objects at z 10, 15, 20 and 30 are in reach and those at 70 and 80
    // are not. An unscaled radius of 100 would take the far ones too, so they prove that the speed
    // counts.
    engine::SceneObject& nearCoin = pickup("Coin", TypeItems::coin, 20);
    engine::SceneObject& tunnel = pickup("Tunnel", TypeItems::startTunner, 10);
    engine::SceneObject& farCoin = pickup("FarCoin", TypeItems::coin, 80);
    engine::SceneObject& nearBarrier = barrier("Train", 30, false);
    engine::SceneObject& wall = barrier("Wall", 15, true);
    engine::SceneObject& farBarrier = barrier("FarTrain", 70, false);
    RunSeconds(0.1f);

    // Guards the later particle check: if the emitter already played here, that check would prove
    // nothing.
    ASSERT_FALSE(sparks.isPlaying());
    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_NEAR(hero.position().x, 0, 1e-4) << "the hero restarts in the middle lane";
    EXPECT_FALSE(chaser.overGame) << "the chaser follows again";
    // A revival sets 2, whereas a reset sets 1; both start from the caught value 0 in these tests.
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(chaser.object()->position().z, -40) << "the chaser waits far behind, out of sight";
    EXPECT_FALSE(chaserMesh.shownSelf());
    EXPECT_TRUE(sparks.isPlaying()) << "the revival particles may sit on a child";
    EXPECT_FALSE(nearCoin.shownSelf());
    EXPECT_FALSE(nearBarrier.shownSelf());
    EXPECT_FALSE(nearBarrier.get<BarrierController>()->startNow) << "the barrier is reset for its next pass";
    EXPECT_TRUE(tunnel.shownSelf()) << "tunnel zones stay";
    EXPECT_TRUE(wall.shownSelf()) << "never-destroy barriers stay";
    EXPECT_TRUE(farCoin.shownSelf());
    EXPECT_TRUE(farBarrier.shownSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The seed 0.5 also differs from the 0.78 that ResetGame sets, so a reset slipped into the
    // revival would show here.
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.5f) << "a revival keeps the speed";
}

}  // namespace
