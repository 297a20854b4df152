// The in-run head-start and score-booster buttons, tapped in the real game.
#include "buy_button_fixture.h"
#include "character/hero_controller.h"
#include "platform/animation/animation_state_machine.h"

namespace {

// Taps the two buy buttons inside a running game and checks that stock, saved value, button number
// and effect on the run change together, or that none of them does. RunWith starts a run with
// chosen stocks, Button finds a button by its code and TapButton taps its centre. Head-start taps
// wait for the unlock first, while boosters need no such wait. A button's end shows in two places:
// Closed() on its component and, a little later, the "Close" animation state that Closing looks
// for; a null button counts as not closing.
bool Closing(engine::SceneObject* button) {
    auto* sm = button ? button->get<engine::AnimationStateMachine>() : nullptr;
    return sm && sm->isInState("Close");
}

TEST_F(BuyButtonGame, EachHeadStartTapSpendsOneUnitAndTheLastClosesTheButton) {
    RunWith(2, 0);
    engine::SceneObject* head = Button("headStart");
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(WaitUnlocked());

    TapButton(head);
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Stored("SaveHeadStart"), "1");
    EXPECT_EQ(Number(head), "1");
    EXPECT_TRUE(Modules::useCable) << "a head start is a hoverbike flight";
    EXPECT_FALSE(Closing(head));

    // Waits for the unlock again, because a tap on a locked head start spends nothing, as the
    // LockedHeadStart case shows.
    ASSERT_TRUE(WaitUnlocked());
    TapButton(head);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(Stored("SaveHeadStart"), "0");
    EXPECT_EQ(Number(head), "0");
    EXPECT_TRUE(head->get<ButtonItemBuy>()->Closed());
    // Closed() already holds right after the tap; the animation state is checked two frames later.
    Frames(2);
    EXPECT_TRUE(Closing(head));

    TapButton(head);  // the spent button stays in the container until the run ends
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(Stored("SaveHeadStart"), "0");
    EXPECT_EQ(Button("headStart"), head);
}

TEST_F(BuyButtonGame, EachBoosterTapAddsOneToTheMultiplier) {
    RunWith(0, 2);
    engine::SceneObject* booster = Button("scoreBooster");
    ASSERT_NE(booster, nullptr);

    TapButton(booster);
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    EXPECT_EQ(Stored("SaveScoreBooster"), "1");
    EXPECT_EQ(Number(booster), "1");
    // The multiplier starts at 1, so two boosters make it 2 and then 3.
    EXPECT_EQ(Modules::xPointPlayer, 2);
    Seconds(0.4f);
    EXPECT_EQ(Modules::textXPointPlay->text, "x2");

    TapButton(booster);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Stored("SaveScoreBooster"), "0");
    EXPECT_EQ(Modules::xPointPlayer, 3);
    EXPECT_TRUE(booster->get<ButtonItemBuy>()->Closed());

    // A third tap on the closed button must not take the stock below zero or raise the multiplier.
    TapButton(booster);
    EXPECT_EQ(Modules::xPointPlayer, 3) << "nothing left to spend";
    EXPECT_EQ(Modules::totalScoreBooster, 0);
}

TEST_F(BuyButtonGame, TheBoosterDropsIntoThePlaceOfASpentHeadStart) {
    RunWith(1, 1);
    engine::SceneObject* head = Button("headStart");
    engine::SceneObject* booster = Button("scoreBooster");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(booster, nullptr);
    // The booster starts 120 above the head start, which sits on the floor at y = 0.
    ASSERT_FLOAT_EQ(booster->localPosition().y, 120);

    // A push while the head start still holds its place: the booster rests on it.
    head->get<ButtonItemBuy>()->AddForeDown();
    Seconds(1);
    EXPECT_FLOAT_EQ(booster->localPosition().y, 120);

    ASSERT_TRUE(WaitUnlocked());
    TapButton(head);
    ASSERT_TRUE(head->get<ButtonItemBuy>()->Closed());
    // The closing animation ends with the push; the booster falls, not jumps.
    ASSERT_TRUE(RunUntil([&] { return booster->get<ButtonItemBuy>()->FallSpeed() < 0; }, 1));
    // Still above the floor once it has a downward speed; a jump would already have put it at 0.
    EXPECT_GT(booster->localPosition().y, 0);
    // The test accepts a frame that passes below 0; the exact resting place is checked half a
    // second later.
    ASSERT_TRUE(RunUntil([&] { return booster->localPosition().y <= 0; }, 2));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(booster->localPosition().y, 0) << "it rests on the container's floor";
    EXPECT_FLOAT_EQ(head->localPosition().y, 0);
}

// The booster is the upper button, so nothing rests on it and the head start below has nowhere to
// fall.
TEST_F(BuyButtonGame, ASpentBoosterLeavesTheHeadStartWhereItIs) {
    RunWith(1, 1);
    engine::SceneObject* head = Button("headStart");
    engine::SceneObject* booster = Button("scoreBooster");
    TapButton(booster);
    ASSERT_TRUE(booster->get<ButtonItemBuy>()->Closed());
    Seconds(1);
    EXPECT_FLOAT_EQ(head->localPosition().y, 0);
    EXPECT_FLOAT_EQ(booster->localPosition().y, 120);
    EXPECT_EQ(Modules::totalHeadStart, 1);
}

// Taps that must change nothing and show nothing.
struct Refusal {
    const char* name;
    bool tutorial;  // a fresh profile, still in its first steps
    const char* code;
    // Runs after the run has started, just before the tap. It is a plain function pointer, so the
    // lambdas in the case list cannot capture anything.
    void (*setup)(HeroController& hero);
};

class RefusedTap : public BuyButtonGame, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedTap, ChangesNothing) {
    const Refusal& c = GetParam();
    if (!c.tutorial) TutorialDone();
    BootToMenu();
    Modules::totalHeadStart = 2;
    Modules::totalScoreBooster = 2;
    StartRun();
    Seconds(0.6f);
    HeroController* hero = HeroController::Main();
    ASSERT_NE(hero, nullptr);
    c.setup(*hero);
    engine::SceneObject* button = Button(c.code);
    ASSERT_NE(button, nullptr);
    // The stocks were set in memory only, so the saved values need not be "2"; the test compares
    // them with what was stored before the tap.
    const std::string storedHead = Stored("SaveHeadStart");
    const std::string storedBooster = Stored("SaveScoreBooster");

    TapButton(button);
    EXPECT_EQ(Modules::totalHeadStart, 2);
    EXPECT_EQ(Modules::totalScoreBooster, 2);
    EXPECT_EQ(Stored("SaveHeadStart"), storedHead);
    EXPECT_EQ(Stored("SaveScoreBooster"), storedBooster);
    EXPECT_EQ(Number(button), "2");
    EXPECT_FALSE(Modules::useCable);
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_FALSE(button->get<ButtonItemBuy>()->Closed());
    // During the guide a refused tap must not advance or end it either.
    if (c.tutorial) {
        EXPECT_EQ(Modules::gameGuide, "YES");
        EXPECT_EQ(Modules::stepGuide, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, RefusedTap,
    ::testing::Values(
        Refusal{"LockedHeadStart", false, "headStart",
                [](HeroController& hero) {
                    hero.cancelCall("CheckCeintBlock");  // keep the roof check from lifting the lock
                    Modules::SetAllowHoverbike(false);
                }},
        Refusal{"HeadStartOutsidePlay", false, "headStart",
                [](HeroController&) {
                    // The lock is lifted so that the paused status is the only thing left to
                    // refuse the tap.
                    Modules::SetAllowHoverbike(true);
                    Modules::statusGame = StatusGame::pause;
                }},
        Refusal{"BoosterOutsidePlay", false, "scoreBooster",
                [](HeroController&) { Modules::statusGame = StatusGame::pause; }},
        Refusal{"HeadStartBeforeTheLastGuideStep", true, "headStart",
                [](HeroController&) { Modules::SetAllowHoverbike(true); }},
        Refusal{"BoosterDuringTheGuide", true, "scoreBooster", [](HeroController&) {}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
