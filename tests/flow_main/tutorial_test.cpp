// The first run's tutorial, played through swipes and a double tap.
#include "progression/button_item_buy.h"
#include "game_fixture.h"
#include "platform/ui/ui_text.h"

namespace {

// The hero must finish one move before the next swipe, so the tests go through Step for the swipes
// and use bare taps only for the closing double tap.
class Tutorial : public GameFixture {
protected:
    std::string GuideText() {
        engine::SceneObject* text = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "TextGuide");
        auto* label = text ? text->get<engine::UiText>() : nullptr;
        return label ? label->text : "<none>";
    }
    // One gesture, then time for the hero to finish the move before the next step.
    void Step(engine::Vec2 to) {
        // The gesture starts at kFree and ends at the absolute point given, so callers pass kFree
        // plus an offset and not the offset itself.
        Swipe(kFree, to);
        Seconds(1.2f);
    }
};

TEST_F(Tutorial, StepsFollowTheSwipesAndTheDoubleTapEndsItWithoutHeadStarts) {
    BootToMenu();  // a fresh profile: the tutorial is still to come
    ASSERT_EQ(Modules::gameGuide, "YES");
    // Has to be zero before the run starts: with head starts in stock, the double tap leaves the
    // tutorial waiting at step 5.
    Modules::totalHeadStart = 0;
    StartRun();
    ASSERT_TRUE(Modules::panelGameGuide->shown());
    EXPECT_EQ(GuideText(), "Swipe left");
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FALSE(Modules::allowUseHoverbike);

    Step({kFree.x + 120, kFree.y});  // the wrong way: the tutorial waits
    EXPECT_EQ(Modules::stepGuide, 0);
    Step({kFree.x - 120, kFree.y});
    EXPECT_EQ(Modules::stepGuide, 1);
    Step({kFree.x + 120, kFree.y});
    EXPECT_EQ(Modules::stepGuide, 2);
    Step({kFree.x, kFree.y + 120});
    EXPECT_EQ(Modules::stepGuide, 3);
    Step({kFree.x, kFree.y - 120});
    EXPECT_EQ(Modules::stepGuide, 4);

    // The two taps lie three frames apart. Step's wait of 1.2 s between gestures would be far too
    // long for a double tap.
    TapPixel(kFree);
    Frames(3);
    TapPixel(kFree);
    Frames(2);
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_EQ(Modules::gameGuide, "NO");
    Seconds(1.5f);
    EXPECT_FALSE(Modules::panelGameGuide->shown()) << "the guide leaves a second after its last step";
    EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide", true), "NO") << "and is not shown again";
}

TEST_F(Tutorial, WithHeadStartsTheLastStepAsksForTheHeadStart) {
    BootToMenu();
    // The fresh profile has to bring at least one head start, or the last step would end the
    // tutorial.
    ASSERT_GE(Modules::totalHeadStart, 1);
    StartRun();
    Step({kFree.x - 120, kFree.y});
    Step({kFree.x + 120, kFree.y});
    Step({kFree.x, kFree.y + 120});
    Step({kFree.x, kFree.y - 120});
    TapPixel(kFree);
    Frames(3);
    TapPixel(kFree);
    Frames(2);
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_TRUE(Modules::allowUseHoverbike) << "the head start is unlocked for the last step";
    // The head-start button is there, unlocked.
    ASSERT_NE(Modules::containButtonBuy.get(), nullptr);
    // The button is found by its item code, so the order of the buttons in the container does not
    // matter.
    engine::SceneObject* headStart = nullptr;
    for (engine::SceneObject* button : Modules::containButtonBuy->children())
        if (ButtonItemBuy::CodeOf(button) == "headStart") headStart = button;
    ASSERT_NE(headStart, nullptr);
    engine::SceneObject* lock = headStart->findChild("IconLock");
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->shown());
}

}  // namespace
