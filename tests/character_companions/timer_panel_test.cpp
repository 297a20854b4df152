/*
 * Tests the countdown panels of the power-ups through the shared Modules state. SetUp puts the
 * hero, the container and the two column templates in place; Open then asks Modules for a panel
 * and the helpers read the outcome back from the container's children. Time moves only through
 * Steps and Seconds, so each test sets its duration range before opening a panel and steps past
 * the end it wants to see. Closing takes an animation and freeing waits for the end of the frame,
 * so a panel pointer must not be used once its closing has finished.
 */
#include <set>
#include <vector>

#include "character/panel_show_use_item.h"
#include "companions_fixture.h"
#include "content/companions/companion_content.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_text.h"

using namespace companions_test;

namespace {

class TimerPanelTest : public CompanionsTest {
protected:
    HeroController* hero = nullptr;
    engine::SceneObject* box = nullptr;

    void SetUp() override {
        CompanionsTest::SetUp();
        hero = &MakeHero();
        engine::SceneObject& canvas = rt.create("Canvas");
        canvas.add<engine::UiCanvas>();
        box = &content::companions::BuildTimerPanelContainer(rt, canvas);
        content::companions::TimerPanelTemplates t = content::companions::BuildTimerPanelTemplates(rt);
        // Modules finds the container and the templates through these globals, so they must be set
        // before the first Open; the last test clears some of them to show what is then skipped.
        Modules::containMesItems = box;
        Modules::panelShowEatItemsLeft = t.left;
        Modules::panelShowEatItemsRight = t.right;
    }

    // Children come in the container's order. Those already marked destroyed are left out, because
    // they stay in the list until the frame ends and would otherwise count as open.
    std::vector<PanelShowUseItem*> Panels() const {
        std::vector<PanelShowUseItem*> out;
        for (engine::SceneObject* ch : box->children())
            if (auto* p = ch->get<PanelShowUseItem>(); p && !ch->destroyed()) out.push_back(p);
        return out;
    }
    // Gives the first open panel of the kind, or null when there is none, which is how the tests
    // check that a panel is gone.
    PanelShowUseItem* Panel(TypeItems kind) const {
        for (auto* p : Panels())
            if (p->codeItemNow == kind) return p;
        return nullptr;
    }
    std::vector<int> Slots() const {
        std::vector<int> s;
        for (auto* p : Panels()) s.push_back(p->numberSlot);
        return s;
    }
    void Open(TypeItems kind) { Modules::SetPanelShowItem(kind, nullptr); }
};

// Even slots lie in the left column and odd slots in the right, with rows 60 apart: slot 2 is
// left, row 1, so y is 60. With a score booster owned only odd slots are given, so the third panel
// gets slot 5, which is row 5 / 2 = 2 and y 120.
TEST_F(TimerPanelTest, SlotsFillBothColumnsOrOnlyTheRightOneWhenConsumablesAreShown) {
    Open(TypeItems::sneaker);
    Open(TypeItems::magnet);
    Open(TypeItems::xpoint);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2}));
    auto* third = Panel(TypeItems::xpoint);
    EXPECT_EQ(third->object()->localPosition(), engine::Vec3(-490, 60, 0)) << "left column, second row";
    EXPECT_EQ(Panel(TypeItems::magnet)->object()->localPosition(), engine::Vec3(250, 0, 0));
    EXPECT_EQ(Panel(TypeItems::magnet)->object()->name(), "PanelShowEatItemsRight(Clone)");

    for (auto* p : Panels()) p->object()->destroy();
    // Destruction completes at the end of a frame, so one step clears the old panels before the
    // slots are handed out again.
    Steps(1);
    Modules::totalScoreBooster = 1;
    Open(TypeItems::sneaker);
    Open(TypeItems::magnet);
    Open(TypeItems::xpoint);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Panel(TypeItems::xpoint)->object()->localPosition(), engine::Vec3(250, 120, 0));
}

TEST_F(TimerPanelTest, APanelShowsItsIconAFullBarAndTheBoardsLeftForTheHoverboard) {
    auto icon = engine::Sprite::solid("Shoe", engine::Color::white());
    Modules::SetPanelShowItem(TypeItems::sneaker, icon);
    // With 4 boards the panel reads 3, since the one being ridden is not counted. The sneaker has
    // no stock to show, so its number stays empty.
    Modules::totalSkis = 4;
    Open(TypeItems::hoverboard);
    auto* shoe = Panel(TypeItems::sneaker);
    auto* board = Panel(TypeItems::hoverboard);
    EXPECT_EQ(shoe->object()->findChild("Icon")->get<engine::UiImage>()->sprite, icon);
    EXPECT_EQ(shoe->object()->findChild("Number")->get<engine::UiText>()->text, "");
    EXPECT_EQ(board->object()->findChild("Number")->get<engine::UiText>()->text, "3");
    EXPECT_FLOAT_EQ(board->object()->findChild("RunTime")->get<engine::UiImage>()->fillAmount(), 1.0f);
    EXPECT_EQ(board->timeUseItem, engine::Vec2(10, 12));
    Steps(1);
    EXPECT_TRUE(board->object()->get<engine::AnimationStateMachine>()->isInState("PanelOpen"));
}

// OpenPanels must drop a panel as soon as it is destroyed, not when it is freed; otherwise code
// asking in the same frame would still find the jetpack running. The magnet's entry shows that
// other kinds are untouched.
TEST_F(TimerPanelTest, AClosedPanelStopsCountingForTheHeroBeforeItIsFreed) {
    Open(TypeItems::jetpack);
    Open(TypeItems::magnet);
    Steps(1);
    ASSERT_EQ(PanelShowUseItem::OpenPanels(TypeItems::jetpack).size(), 1u);
    Panel(TypeItems::jetpack)->object()->destroy();  // freed only at the end of the frame
    EXPECT_TRUE(PanelShowUseItem::OpenPanels(TypeItems::jetpack).empty());
    EXPECT_EQ(PanelShowUseItem::OpenPanels(TypeItems::magnet).size(), 1u);
}

// The draw is rounded to whole seconds and then turned into steps at 50 per second: 13, 14 and 15
// give 650, 700 and 750. Even if the two ends come up in only a quarter of the draws each, 200
// draws make missing one of them practically impossible.
TEST_F(TimerPanelTest, DurationIsARoundedDrawFromTheRangeInPhysicsSteps) {
    Modules::timeUseMagnet = {13, 15};
    Open(TypeItems::magnet);
    Steps(1);
    auto* p = Panel(TypeItems::magnet);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        p->ResetTime({13, 15});
        seen.insert(p->totalTime);
        EXPECT_EQ(p->runTimeCool, 0);
    }
    EXPECT_EQ(seen, (std::set<int>{650, 700, 750}));
}

TEST_F(TimerPanelTest, TheBarDrainsAndAtTheEndThePanelClosesAndEndsThePowerUp) {
    // Equal ends take the chance out of the draw: 1 second is exactly 50 steps.
    Modules::timeUsePower = {1, 1};
    Modules::usePower = true;
    Open(TypeItems::sneaker);
    Steps(1);
    auto* p = Panel(TypeItems::sneaker);
    ASSERT_EQ(p->totalTime, 50);
    auto* bar = p->object()->findChild("RunTime")->get<engine::UiImage>();
    // About 26 of the 50 steps have run by now, so the bar is near 1 - 26/50 = 0.48; the tolerance
    // covers a step more or less.
    Steps(25);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.03f);
    Steps(26);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    // The trigger may still be waiting or the state machine may have taken it already, depending
    // on the order of updates in the frame, so either counts as closing.
    EXPECT_TRUE(p->object()->get<engine::AnimationStateMachine>()->isTriggerSet("TriClose") ||
                p->object()->get<engine::AnimationStateMachine>()->isInState("PanelClose"));
    EXPECT_TRUE(Modules::usePower) << "ended only when the close animation is over";
    Seconds(0.32f);
    EXPECT_EQ(Panel(TypeItems::sneaker), nullptr);
    EXPECT_FALSE(Modules::usePower);
}

// The left column holds slots 0, 2 and 4, the right one 1 and 3. Removing slot 0 moves its column
// down by two numbers per panel, 2 to 0 and 4 to 2, while the right column keeps its places. Slots
// 0 to 3 are then taken, so the next panel gets 4.
TEST_F(TimerPanelTest, ClosingAPanelDropsTheRestOfItsColumnOnly) {
    Open(TypeItems::sneaker);    // 0
    Open(TypeItems::magnet);     // 1
    Open(TypeItems::xpoint);     // 2
    Open(TypeItems::hoverboard); // 3
    Open(TypeItems::jetpack);    // 4
    Steps(2);
    Panel(TypeItems::sneaker)->RemovePanel(true);
    Seconds(0.4f);
    EXPECT_EQ(Panel(TypeItems::sneaker), nullptr);
    EXPECT_EQ(Panel(TypeItems::xpoint)->numberSlot, 0);
    EXPECT_EQ(Panel(TypeItems::jetpack)->numberSlot, 2);
    EXPECT_EQ(Panel(TypeItems::magnet)->numberSlot, 1);
    EXPECT_EQ(Panel(TypeItems::hoverboard)->numberSlot, 3);
    // The slot numbers change first; the extra time lets the panels reach the positions that
    // belong to them.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Panel(TypeItems::xpoint)->object()->localPosition().y, 0.0f) << "dropped one row";
    EXPECT_FLOAT_EQ(Panel(TypeItems::jetpack)->object()->localPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(Panel(TypeItems::hoverboard)->object()->localPosition().y, 60.0f);
    Open(TypeItems::hoverbike);
    EXPECT_EQ(Panel(TypeItems::hoverbike)->numberSlot, 4) << "the first free slot";
}

TEST_F(TimerPanelTest, GroundTimersStandStillDuringAFlightWhileFlightTimersRun) {
    Open(TypeItems::sneaker);
    Open(TypeItems::jetpack);
    Steps(1);
    auto* shoe = Panel(TypeItems::sneaker);
    auto* rocket = Panel(TypeItems::jetpack);
    int shoeAt = shoe->runTimeCool, rocketAt = rocket->runTimeCool;
    // The flag is set directly, without a real flight, so that nothing but the panels' own rule
    // decides which timer runs.
    Modules::useRocket = true;
    Steps(20);
    EXPECT_EQ(shoe->runTimeCool, shoeAt);
    EXPECT_EQ(rocket->runTimeCool, rocketAt + 20);
    Modules::useRocket = false;
    Modules::statusGame = StatusGame::bonusEffect;
    Steps(10);
    EXPECT_EQ(shoe->runTimeCool, shoeAt) << "ground timers count only in play";
    // The 20 steps of the flight plus these 10: the jetpack timer runs on outside play too.
    EXPECT_EQ(rocket->runTimeCool, rocketAt + 30);
    Modules::statusGame = StatusGame::play;
    Steps(10);
    EXPECT_EQ(shoe->runTimeCool, shoeAt + 10);
}

TEST_F(TimerPanelTest, APickupOfTheSameKindRestartsThePanelEvenWhileItCloses) {
    Modules::timeUseMagnet = {1, 1};
    Modules::useMagnet = true;
    Open(TypeItems::magnet);
    Steps(52);  // run out and start closing
    auto* p = Panel(TypeItems::magnet);
    // Makes sure the case is the intended one: time has run out after 50 steps and the removal is
    // already scheduled when the second pickup comes.
    ASSERT_TRUE(p->isCallPending("DestroyPanel"));
    Open(TypeItems::magnet);
    EXPECT_EQ(Panels().size(), 1u) << "restarted, not doubled";
    EXPECT_EQ(p->runTimeCool, 0);
    // Longer than the closing takes, so a removal that had not been cancelled would have struck by
    // now.
    Seconds(0.5f);
    EXPECT_EQ(Panel(TypeItems::magnet), p) << "the new pickup keeps its panel";
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_TRUE(p->object()->get<engine::AnimationStateMachine>()->isInState("PanelOpen") ||
                p->object()->get<engine::AnimationStateMachine>()->isInState("PanelShow"));
}

// The panels go within one step, with no closing animation. Both flags stay true, which shows that
// the power-ups were not ended on the way.
TEST_F(TimerPanelTest, GameOverRemovesEveryPanelWithoutCallingTheHero) {
    Modules::usePower = Modules::useMagnet = true;
    Open(TypeItems::sneaker);
    Open(TypeItems::magnet);
    Steps(1);
    Modules::statusGame = StatusGame::over;
    Steps(1);
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(Modules::usePower);
    EXPECT_TRUE(Modules::useMagnet);
}

// The argument of RemovePanel decides whether closing also ends the power-up; with false only the
// panel goes and the flag stays.
TEST_F(TimerPanelTest, RemovingWithoutHandlingLeavesThePowerUpAlone) {
    Modules::useXPoint = true;
    Open(TypeItems::xpoint);
    Steps(1);
    Panel(TypeItems::xpoint)->RemovePanel(false);
    Seconds(0.4f);
    EXPECT_EQ(Panel(TypeItems::xpoint), nullptr);
    EXPECT_TRUE(Modules::useXPoint);
}

TEST_F(TimerPanelTest, MissingContainerTemplateOrHeroIsSkipped) {
    Modules::panelShowEatItemsRight = nullptr;
    Open(TypeItems::sneaker);
    Open(TypeItems::magnet);  // would go right: no template
    EXPECT_EQ(Slots(), std::vector<int>{0});
    // Panels still reads the container through the fixture's own pointer, so the count of 1 shows
    // that the third request added nothing.
    Modules::containMesItems = nullptr;
    Open(TypeItems::xpoint);
    EXPECT_EQ(Panels().size(), 1u);

    Modules::mainCharacter = nullptr;
    Modules::timeUsePower = {0, 0};
    // An empty range makes the timer run out at once, so the panel goes through its normal closing
    // while the global hero is null.
    Panel(TypeItems::sneaker)->ResetTime({0, 0});
    Seconds(0.5f);
    EXPECT_TRUE(Panels().empty()) << "closed without a hero to tell";
}

}  // namespace
