// The head start as the last step of a fresh profile's tutorial.
#include "buy_button_fixture.h"
#include "flow/autopilot.h"
#include "locale/all_languages.h"
#include "platform/ui/ui_image.h"

namespace {

class TutorialEnd : public BuyButtonGame {
protected:
    std::string GuideText() {
        engine::SceneObject* o = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "TextGuide");
        auto* t = o ? o->get<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    engine::UiImage* GuideIcon() {
        engine::SceneObject* o = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "IconItemBuy");
        return o ? o->get<engine::UiImage>() : nullptr;
    }
    // A fresh profile's first run, played by gestures up to the step that asks for the head start.
    void PlayToLastStep() {
        // TutorialDone is not called here, unlike in RunWith, so the guide is live.
        BootToMenu();
        ASSERT_EQ(Modules::gameGuide, "YES");
        ASSERT_EQ(Modules::totalHeadStart, 3) << "a fresh profile owns three head starts";
        StartRun();
        // Swipes left, right, up and down, 120 px each, with y growing upwards; the pause
        // separates the gestures. With the double tap below they bring stepGuide to 5.
        for (engine::Vec2 to : {engine::Vec2{kFree.x - 120, kFree.y}, engine::Vec2{kFree.x + 120, kFree.y},
                                engine::Vec2{kFree.x, kFree.y + 120}, engine::Vec2{kFree.x, kFree.y - 120}}) {
            Swipe(kFree, to);
            Seconds(1.2f);
        }
        TapPixel(kFree);
        Frames(3);
        TapPixel(kFree);
        Frames(2);
        ASSERT_EQ(Modules::stepGuide, 5);
        ASSERT_TRUE(GuideIcon() && GuideIcon()->enabled()) << "the guide points at the head start";
    }
};

TEST_F(TutorialEnd, TheHeadStartEndsTheGuideAndTheRunGoesOn) {
    PlayToLastStep();
    Modules::dataMissionsUse = "mission";  // a mission taken before the run: its banner waits for the guide
    TapButton(Button("headStart"));
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Stored("SaveGameGuide"), "NO");
    EXPECT_EQ(GuideText(), AllLanguages::playBeginMove[0]);
    EXPECT_FALSE(GuideIcon()->enabled());
    EXPECT_EQ(Modules::totalHeadStart, 2);
    EXPECT_EQ(Stored("SaveHeadStart"), "2");
    EXPECT_TRUE(Modules::useCable);

    // The two checks enclose the one-second delay: at 0.8 s the guide is still shown, at 1.2 s it
    // has gone and the mission banner has taken over.
    Seconds(0.8f);
    EXPECT_TRUE(Modules::panelGameGuide->shown());
    EXPECT_FALSE(Modules::panelMissions->shown());
    Seconds(0.4f);
    EXPECT_FALSE(Modules::panelGameGuide->shown()) << "the guide leaves a second after the tap";
    EXPECT_TRUE(Modules::panelMissions->shown());

    const float score = Modules::scorePlayer;
    Seconds(3);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_GT(Modules::scorePlayer, score + 10) << "the street moves on";
}

// Ending the guide does not depend on the stock: with 0 units the step still becomes 6 and "NO" is
// saved, but no flight starts.
TEST_F(TutorialEnd, WithoutHeadStartsTheTapStillEndsTheGuide) {
    PlayToLastStep();
    Modules::totalHeadStart = 0;  // spent since the guide unlocked the button
    TapButton(Button("headStart"));
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Stored("SaveGameGuide"), "NO");
    EXPECT_FALSE(Modules::useCable) << "no flight without a unit";
    EXPECT_EQ(Modules::totalHeadStart, 0);
    Seconds(1.2f);
    EXPECT_FALSE(Modules::panelGameGuide->shown());
}

TEST_F(TutorialEnd, TheAutopilotTapsItsWayThroughTheGuide) {
    engine::SceneObject& bot = rt.create("Autopilot");
    // The bot is created before the loading scene and has to outlive the scene changes on the way
    // to the run.
    bot.keepAcrossSceneLoads();
    Autopilot& pilot = bot.add<Autopilot>();
    rt.loadScene(std::string(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.runs == 1; }, 30)) << "the bot never tapped play";
    ASSERT_TRUE(RunUntil([] { return Modules::gameGuide == "NO"; }, 40)) << "stuck at guide step " << Modules::stepGuide;
    EXPECT_EQ(Modules::stepGuide, 6) << "ended by the head start";
    EXPECT_EQ(Modules::totalHeadStart, 2);
    const float score = Modules::scorePlayer;
    Seconds(5);
    EXPECT_GT(Modules::scorePlayer, score + 10);
}

}  // namespace
