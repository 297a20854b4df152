/*
 * Takes the pause box from opening to its two ways out: the back key, which closes the box and
 * counts down before time runs again, and the home button, which ends the run at once. Opening
 * sets the time scale to 0, yet frames keep coming, so the box and the count must run on unscaled
 * time. The count lives in a separate object, where a child carrying UpdateCountTime shows the
 * number.
 */
#include "content/flow/flow_content.h"
#include "flow/message_game.h"
#include "flow/message_time_count.h"
#include "flow/update_count_time.h"
#include "flow_fixture.h"
#include "platform/animation/animation_state_machine.h"

namespace {

class PauseTest : public FlowFixture {
protected:
    PauseTest() { Frame(); }
    // What the main page's pause button does.
    void OpenPause() {
        // The root is shown before its animation is triggered, and ShowMessageBox then freezes
        // time.
        pause.root->setShown(true);
        pause.root->get<engine::AnimationStateMachine>()->setTrigger("TriOpen");
        pause.box->ShowMessageBox();
    }
    std::string NumberShown() {
        for (engine::SceneObject* child : pause.countTime->children())
            if (child->get<UpdateCountTime>()) return TextOf(child);
        return "<none>";
    }

    content::flow::PauseBox pause = content::flow::BuildPauseBox(rt, canvas);
};

TEST_F(PauseTest, BackResumesWithAThreeTwoOneCountDownOnUnscaledTime) {
    OpenPause();
    EXPECT_EQ(rt.time().scale, 0);
    EXPECT_EQ(TextOf(pause.box->textGoHome), "HOME");
    // The key is only queued here; the next frame is the one that sees it.
    rt.input().queueBackKey();
    Frame();
    RunSeconds(0.3f);
    EXPECT_FALSE(pause.root->shownSelf()) << "the close animation runs while the game is frozen";
    ASSERT_TRUE(pause.countTime->shownSelf());
    EXPECT_EQ(TextOf(pause.count->textStartIn), "Resume in");
    EXPECT_EQ(NumberShown(), "3");
    EXPECT_EQ(rt.time().scale, 0);

    // Together with the 0.3 s above, the samples fall about 1.1, 2.1 and 3.1 s after the key
    // press, each shortly after the number has changed.
    RunSeconds(0.8f);
    EXPECT_EQ(NumberShown(), "2");
    RunSeconds(1.0f);
    EXPECT_EQ(NumberShown(), "1");
    EXPECT_EQ(rt.time().scale, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(rt.time().scale, 1);
    EXPECT_FALSE(pause.countTime->shownSelf());
    EXPECT_EQ(NumberShown(), "<none>") << "the number is destroyed";
}

// Opens a pause box on the back key, as the main page's frame step does.
struct BackOpensPause : engine::Cloneable<BackOpensPause> {
    engine::Handle<MessageGame> box;
    void onFrame() override {
        MessageGame* b = box.get();
        // A box already shown is left alone, so the key press then belongs to the box itself.
        if (!b || !engine::runtime().input().backKeyDown() || b->object()->shownSelf()) return;
        b->object()->setShown(true);
        b->ShowMessageBox();
    }
};

TEST_F(PauseTest, TheBackKeyThatOpenedThePauseDoesNotCloseItInTheSameFrame) {
    // The opener runs before the box in the frame, so the box sees the same key press.
    auto& opener = rt.create("MainPage").add<BackOpensPause>();
    content::flow::PauseBox second = content::flow::BuildPauseBox(rt, canvas);
    opener.box = second.box;
    // An earlier pause of the session: the box has had its first frame.
    second.root->setShown(true);
    // Gives the box its first frame now, so that the key press further down meets a box that has
    // already started.
    Frame();
    second.root->setShown(false);
    Frame();
    rt.input().queueBackKey();
    Frame();
    RunSeconds(0.5f);
    // A box that took the opening key press as its own would be closed by now, with the count
    // running.
    EXPECT_TRUE(second.root->shownSelf());
    EXPECT_FALSE(second.countTime->shownSelf());
    EXPECT_EQ(rt.time().scale, 0);
}

TEST_F(PauseTest, ASecondBackPressWhileTheBoxClosesStartsNoSecondCount) {
    OpenPause();
    Frame();
    rt.input().queueBackKey();
    Frame();
    // Comes one frame after the first press, while the box is still closing.
    rt.input().queueBackKey();
    Frame();
    int numbers = 0;
    // Every child with the component counts, so a second number would show even if it lay over the
    // first.
    for (engine::SceneObject* child : pause.countTime->children()) numbers += child->get<UpdateCountTime>() ? 1 : 0;
    EXPECT_EQ(numbers, 1);
    RunSeconds(3.2f);
    EXPECT_EQ(rt.time().scale, 1);
    EXPECT_FALSE(pause.countTime->shownSelf());
}

TEST_F(PauseTest, GoingHomeKeepsCoinsAndBestScoreWithoutAResultPage) {
    // The run's 340 beats the best score of 100 and replaces it, while its 25 coins are added to
    // the 5 already owned.
    Modules::totalScore = 100;
    Modules::scorePlayer = 340;
    Modules::coinPlayer = 25;
    Modules::totalCoin = 5;
    OpenPause();
    pause.root->findChild("Panel")->findChild("ButtonHome")->get<engine::UiButton>()->click();
    // Going home restores the time scale within the click, without a countdown.
    EXPECT_EQ(rt.time().scale, 1);
    EXPECT_FALSE(pause.root->shownSelf());
    EXPECT_EQ(Modules::totalScore, 340);
    EXPECT_EQ(Modules::totalCoin, 30);
    EXPECT_EQ(Stored("SaveCoin"), "30");
    EXPECT_FALSE(Modules::autoTapPlay);
    // Starts never go below zero, so a sum of 0 means that neither page was started.
    EXPECT_EQ(highScorePage->starts + achievementPage->starts, 0);
    EXPECT_FALSE(Modules::containOpenBox->shownSelf());
}

}  // namespace
