// The main page's touch rules, played through the engine's input on a real run.
#include <algorithm>

#include "character/hero_controller.h"
#include "game_fixture.h"

namespace {

// Each test here begins two frames into a live run, with the hero in the middle lane (0); left is
// -1 and right is 1.
class MainPageInput : public GameFixture {
protected:
    // The tutorial flag is stored before the boot, so that the run opens on the ordinary street.
    void SetUp() override {
        TutorialDone();
        BootToMenu();
        StartRun();
    }
    HeroController& Hero() {
        HeroController* hero = HeroController::Main();
        EXPECT_NE(hero, nullptr);
        return *hero;
    }
    float HeroHeight() { return Modules::mainCharacter->position().y; }
    // The highest the hero gets over the next `frames` frames.
    float PeakHeight(int frames) {
        // Starting from the present height means the result is never below where the hero already
        // is.
        float peak = HeroHeight();
        for (int i = 0; i < frames; ++i) {
            Frame();
            peak = std::max(peak, HeroHeight());
        }
        return peak;
    }
};

TEST_F(MainPageInput, DefaultSensitivityGivesThresholdsOf48Units) {
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_FLOAT_EQ(Page()->minSwipeDistX, 48);
    EXPECT_FLOAT_EQ(Page()->minSwipeDistY, 48);
}

TEST_F(MainPageInput, SwipeMustPassTheThreshold) {
    Swipe(kFree, {kFree.x + 47, kFree.y});
    EXPECT_EQ(Hero().numberLaneNew, 0) << "47 units is below the 48-unit threshold";
    // The rejected swipe left the hero in lane 0, so this one, just over the threshold, ends in
    // lane 1.
    Swipe(kFree, {kFree.x + 49, kFree.y});
    EXPECT_EQ(Hero().numberLaneNew, 1);
}

TEST_F(MainPageInput, SwipesMoveLeftAndRight) {
    Swipe(kFree, {kFree.x - 120, kFree.y});
    EXPECT_EQ(Hero().numberLaneNew, -1);
    // Lets the first lane change finish; a swipe made during it would be queued instead of acting
    // at once.
    Seconds(0.5f);
    Swipe(kFree, {kFree.x + 120, kFree.y});
    EXPECT_EQ(Hero().numberLaneNew, 0);
}

// A swipe that lands while the hero is still changing lane is kept and carried out once the move ends.
TEST_F(MainPageInput, ASwipeDuringALaneMoveIsQueued) {
    Swipe(kFree, {kFree.x - 120, kFree.y});
    ASSERT_EQ(Hero().numberLaneNew, -1);
    // Guards the premise: with the first move already over, the next swipe would act directly and
    // the queue would go untested.
    ASSERT_FALSE(Hero().doneMoveLeftRight) << "the first move is still under way";
    Swipe(kFree, {kFree.x + 120, kFree.y});
    // In addMoreMove, 2 is a waiting move to the right and 0 means nothing waits.
    EXPECT_EQ(Hero().addMoreMove, 2) << "the second swipe waits as the next move";
    Seconds(0.6f);
    EXPECT_EQ(Hero().numberLaneNew, 0) << "and is carried out: back to the middle lane";
    EXPECT_EQ(Hero().addMoreMove, 0);
}

TEST_F(MainPageInput, DiagonalWithEqualSidesIsVertical) {
    // Both sides pass the 48-unit threshold, so the tie alone decides the direction. Screen y
    // grows upward, which makes this a jump.
    Swipe(kFree, {kFree.x + 80, kFree.y + 80});  // up and right by the same amount
    EXPECT_EQ(Hero().numberLaneNew, 0) << "no lane change";
    EXPECT_GT(PeakHeight(30), 1.0f) << "the hero jumps";
}

TEST_F(MainPageInput, OnePressYieldsOneMoveEvenOnAnLShape) {
    Press(kFree);
    Drag({kFree.x + 100, kFree.y});
    // This leg of 150 up and the next of 200 to the left would each pass the threshold on their
    // own; they are ignored because the finger hasn't lifted since the first move.
    Drag({kFree.x + 100, kFree.y + 150});
    Drag({kFree.x - 100, kFree.y + 150});
    const float peak = PeakHeight(20);
    Release({kFree.x - 100, kFree.y + 150});
    EXPECT_EQ(Hero().numberLaneNew, 1) << "only the first leg counts";
    EXPECT_LT(peak, 0.5f) << "the upward leg did not jump";
}

TEST_F(MainPageInput, DoubleTapWithinAQuarterSecondStartsTheHoverboard) {
    const int boards = Modules::totalSkis;
    TapPixel(kFree);
    // The first tap's press and release take a frame each, so with ten idle frames the presses are
    // 12 frames apart.
    Frames(10);                                 // the second press lands 0.2 s after the first
    TapPixel({kFree.x + 5, kFree.y});           // 5 units away
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, boards - 1);
}

TEST_F(MainPageInput, TapsFurtherApartInTimeDoNotStartIt) {
    const int boards = Modules::totalSkis;
    TapPixel(kFree);
    Frames(16);                                 // 0.3 s: the first tap was forgotten at 0.25 s
    TapPixel({kFree.x + 5, kFree.y});
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, boards);
}

TEST_F(MainPageInput, TapsFarApartDoNotStartIt) {
    TapPixel(kFree);
    // The presses are 6 frames, or 0.1 s, apart, well inside the time limit, so only the distance
    // of 40 units can turn the second tap down.
    Frames(4);
    TapPixel({kFree.x + 40, kFree.y});
    EXPECT_FALSE(Modules::useSkis);
}

TEST_F(MainPageInput, APressOnAButtonNeverSteers) {
    engine::Vec2 pause = CenterOf("Pause");
    Press(pause);
    // 150 units is far beyond the swipe threshold, so the hero keeps his lane only because the
    // button took the press.
    Drag({pause.x + 150, pause.y});
    Release({pause.x + 150, pause.y});
    EXPECT_EQ(Hero().numberLaneNew, 0);
}

TEST_F(MainPageInput, BackKeyPausesARunWhenNoBoxIsOpen) {
    rt.input().queueBackKey();
    Frames(2);
    ASSERT_TRUE(Page()->mesGame);
    EXPECT_TRUE(Page()->mesGame->shown());
}

TEST_F(MainPageInput, BackKeyDoesNothingWhileABoxIsOpen) {
    engine::SceneObject& box = rt.create("SettingsStandIn");
    // Any object set in mesSetting makes the page count a box as open, so a bare one is enough
    // here.
    Page()->mesSetting = &box;
    rt.input().queueBackKey();
    Frames(2);
    EXPECT_FALSE(Page()->mesGame->shown());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(MainPageInput, APressHeldIntoAPauseIsReleased) {
    // A press held into a pause is released, so no half swipe is finished after it.
    Press(kFree);
    // Time scale 0 is the pause; the page drops the held press in the very next frame, although
    // game time stands still.
    rt.setTimeScale(0);
    Frame();
    EXPECT_FALSE(Page()->firstSwipe);
    rt.setTimeScale(1);
    // Measured from the old press this would be a full swipe to the right, so lane 0 proves that
    // the press was forgotten.
    Drag({kFree.x + 120, kFree.y});
    Release({kFree.x + 120, kFree.y});
    EXPECT_EQ(Hero().numberLaneNew, 0);
}

// Has no SetUp that starts a run, because StartRun waits until play and would pass over the start
// state tested here.
class MainPageStart : public GameFixture {};

TEST_F(MainPageStart, BackKeyDuringTheStartAnimationDoesNothing) {
    TutorialDone();
    BootToMenu();
    TapPixel(CenterOf("TapToPlay"));
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::start; }, 5));
    rt.input().queueBackKey();
    Frames(2);
    EXPECT_FALSE(Page()->mesGame->shown());
    // The key press must not stall the start animation either: the run still reaches play.
    EXPECT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5));
}

}  // namespace
