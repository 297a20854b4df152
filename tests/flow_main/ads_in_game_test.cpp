// Advertisements in the booted game: interstitials at a crash and at the pause button, and the menu's
// free-key box paying a watched video, all through the local ad service and the real scenes.
#include "character/hero_controller.h"
#include "flow/autopilot.h"
#include "flow/button_status.h"
#include "game_fixture.h"
#include "monetisation/ad_manager.h"
#include "monetisation/cooldown_key.h"
#include "online/page_achievement.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/test_ad_screen.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

namespace {

// One local service fills all three ad roles, so ads.screen() shows whichever ad is up, no matter
// which role was asked for it. It is registered in the constructor, before any test boots the
// game.
class AdsInGame : public GameFixture {
protected:
    AdsInGame() {
        engine::services().videoAds = &ads;
        engine::services().interstitialAds = &ads;
        engine::services().fallbackAds = &ads;
    }
    // The ad service's notifications are delivered each frame, as the program does.
    void PollServices() override { ads.poll(); }
    void Boot() {
        TutorialDone();
        BootToMenu();
        Frames(5);
    }
    // Finds a descendant by name and returns its centre in pixels, ready for TapPixel. A missing
    // name fails the test and yields a default point, so the caller carries on.
    engine::Vec2 CenterIn(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* obj = root ? root->findDescendant(name) : nullptr;
        EXPECT_NE(obj, nullptr) << name;
        if (!obj) return {};
        // Layouts are rebuilt first, so the rectangle is current even for an object that has just
        // appeared.
        if (auto* ui = rt.findSystem<engine::UiSystem>()) ui->rebuildLayouts();
        return obj->get<engine::UiRect>()->rectInPixels().center();
    }
    // Clicks a button of the ad on screen.
    void TapAd(const char* button) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ads.screen());
        TapPixel(CenterIn(ads.screen()->object(), button));
    }
    engine::LocalAdService ads;
};

TEST_F(AdsInGame, AFatalCrashShowsAnInterstitialThatHoldsTheSaveMeCountDown) {
    Boot();
    StartRun();
    // A head-on crash into a barrier, as its contact reports it.
    HeroController::Main()->ColliderWithBarrier(TypeFalling::front);
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    ASSERT_TRUE(RunUntil([&] { return ads.screen() != nullptr; }, 1)) << "no interstitial at the crash";
    EXPECT_FALSE(ads.screen()->rewarded());
    // Waiting past the ad's own length also means it is tapped away with "ButtonClose"; the tests
    // that leave an ad early use "ButtonSkip".
    Seconds(ads.script().interstitialSeconds + 2);  // longer than the save-me offer lasts
    EXPECT_FLOAT_EQ(rt.time().scale, 0.0f) << "the game stands still behind the ad";
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    TapAd("ButtonClose");
    EXPECT_EQ(ads.screen(), nullptr);
    EXPECT_FLOAT_EQ(rt.time().scale, 1.0f) << "the game runs on after the ad";
    EXPECT_TRUE(RunUntil([] { return Modules::mesSaveMeBox->shown(); }, 3)) << "the save-me offer comes after the ad";
}

// Unlike the crash, where closing the ad sets the time scale back to 1, here the game was paused
// by the player, so the scale must still be 0 once the ad is gone.
TEST_F(AdsInGame, PauseShowsAnInterstitialAndStaysPausedAfterIt) {
    Boot();
    StartRun();
    TapPixel(CenterOf("Pause"));
    Frame();
    ASSERT_NE(ads.screen(), nullptr) << "no interstitial at the pause button";
    EXPECT_TRUE(Page()->mesGame->shown());
    Seconds(0.5f);
    TapAd("ButtonSkip");
    Frames(2);
    EXPECT_EQ(ads.screen(), nullptr);
    EXPECT_FLOAT_EQ(rt.time().scale, 0.0f) << "the pause holds after the ad";
    EXPECT_TRUE(Page()->mesGame->shown());
}

TEST_F(AdsInGame, WithoutAReadyInterstitialTheFallbackNetworkServesOneAndNeitherMeansNone) {
    // The two scripts in this test differ only in the last fill, the fallback's: ready puts a
    // screen up, none leaves it empty.
    ads.setScript({engine::AdFill::ready, engine::AdFill::none, engine::AdFill::ready});
    Boot();
    AdManager::instance->ShowInterstitial();
    Frames(2);
    ASSERT_NE(ads.screen(), nullptr) << "the fallback network's interstitial";
    // The first ad has to be gone before the second request, or the final null check would see the
    // old screen.
    ads.screen()->Skip();
    Frame();
    ads.setScript({engine::AdFill::ready, engine::AdFill::none, engine::AdFill::none});
    AdManager::instance->ShowInterstitial();
    Frames(3);
    EXPECT_EQ(ads.screen(), nullptr);
}

TEST_F(AdsInGame, TheRankingsDoubleCoinsPayAWatchedVideoOnce) {
    Boot();
    // The total and the run's coins differ, so the result tells what was paid: 200 + 50 = 250,
    // while doubling the total would give 400.
    Modules::totalCoin = 200;
    Modules::coinPlayer = 50;
    Modules::showScorePlay = true;  // as after a run
    Page()->ButtonRankingClick();
    Frames(2);
    engine::SceneObject* rankings = Modules::containAchievement.get();
    ASSERT_TRUE(rankings->shown());
    TapPixel(CenterIn(rankings, "ButtonDoubleCoin"));
    Frame();
    ASSERT_NE(ads.screen(), nullptr);
    EXPECT_TRUE(ads.screen()->rewarded());
    EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
    Seconds(ads.script().videoSeconds + 0.2f);
    TapAd("ButtonClose");
    Frame();
    EXPECT_EQ(Modules::totalCoin, 250) << "the run's coins once more";
    // The page component sits on the "MainCamera" child, not on the rankings object itself.
    auto* page = Modules::GetChildGameObject(rankings, "MainCamera")->get<PageAchievement>();
    EXPECT_FALSE(page->doubleCoin->interactable()) << "the offer is spent";
}

// The menu's "+" beside the keys opens the free-key box; the device clock decides.
class FreeKeyBox : public AdsInGame {
protected:
    // Sets the clock to the start time with this second, counted from the start and not from the
    // last call; it must stay below 60.
    void At(int second) {
        engine::LocalDateTime t = start;
        t.second = second;
        device.setLocalNow(t);
    }
    void Open() {
        TapPixel(CenterOf("AddKeys"));
        Seconds(0.6f);  // the box's opening animation
    }
    CooldownKey& Box() { return *Page()->getKeysBox->get<CooldownKey>(); }
    void TapView() { TapPixel(CenterIn(Page()->getKeysBox.get(), "ButtonViewAds")); }
    std::string Status() { return Box().textStatus->text; }
    // The video button as the player sees it: usable in its own colour, or greyed out and dead.
    bool ViewLooksOffered() {
        engine::SceneObject* view = Page()->getKeysBox->findDescendant("ButtonViewAds");
        auto* status = view->get<ButtonStatus>();
        const bool usable = view->get<engine::UiButton>()->interactable();
        // Without a ButtonStatus there is no colour to compare, so the test is failed here and the
        // null pointer is never read.
        if (!status) {
            ADD_FAILURE() << "the video button has no usable and greyed-out looks";
            return usable;
        }
        // Checked both ways: a usable button must have the enabled colour, and an unusable one
        // must not.
        EXPECT_EQ(view->get<engine::UiImage>()->color == status->enableColorBackground, usable) << "looks unlike it acts";
        return usable;
    }
    engine::LocalDateTime start{2024, 1, 1, 12, 0, 0, 1};
};

TEST_F(FreeKeyBox, CountsDownOnTheDeviceClockAndPaysOneKeyForAWatchedVideo) {
    device.setLocalNow(start);
    Boot();  // the first start saves the moment, so the cooldown runs from here
    Modules::SaveNewDateTime("GetKey");
    // Read after booting, so the final check measures only what the video paid.
    const int keys = Modules::totalKey;
    At(10);
    Open();
    EXPECT_TRUE(Page()->getKeysBox->shown());
    // Ten seconds into a cooldown of fifteen fills two thirds of the bar.
    EXPECT_NEAR(Box().runProgress->fillAmount(), 10.0f / 15.0f, 1e-4f);
    EXPECT_EQ(Status(), "Please wait!");
    EXPECT_FALSE(ViewLooksOffered());
    TapView();
    EXPECT_EQ(ads.screen(), nullptr) << "no video before the cooldown is over";

    At(15);
    Seconds(1.1f);  // the box polls the clock once a second
    EXPECT_EQ(Status(), "Click view");
    EXPECT_TRUE(ViewLooksOffered());
    TapView();
    ASSERT_NE(ads.screen(), nullptr);
    EXPECT_TRUE(ads.screen()->rewarded());
    EXPECT_EQ(Status(), "Please wait!") << "the cooldown restarts at the click";
    EXPECT_FALSE(ViewLooksOffered()) << "greyed out while the video plays";
    Seconds(ads.script().videoSeconds + 0.2f);
    TapAd("ButtonClose");
    // The key is counted after the video has run its length and been closed; a skipped one pays
    // nothing, as the next test shows.
    EXPECT_EQ(Modules::totalKey, keys + 1);
}

// The click at second 20 restarts the fifteen-second cooldown although the video is skipped. So
// the box still refuses at 34 and allows a click at 35. Each wait of 1.1 seconds lets its
// once-a-second poll see the new time.
TEST_F(FreeKeyBox, ASkippedVideoPaysNothingAndTheNextIsAgainAFullCooldownAway) {
    device.setLocalNow(start);
    Boot();
    Modules::SaveNewDateTime("GetKey");
    const int keys = Modules::totalKey;
    At(20);
    Open();
    TapView();
    Seconds(0.5f);
    TapAd("ButtonSkip");
    Frame();
    EXPECT_EQ(Modules::totalKey, keys);
    At(34);
    Seconds(1.1f);
    EXPECT_FALSE(Box().allowClick);
    At(35);
    Seconds(1.1f);
    EXPECT_TRUE(Box().allowClick);
}

TEST_F(FreeKeyBox, AClockSetBackBeforeTheLastClickTakesTheKeysAndClosesTheBox) {
    device.setLocalNow(start);
    Boot();
    Modules::SaveNewDateTime("GetKey");
    Modules::totalKey = 7;
    // Seven keys are saved first, so the reload further down can only give 0 if the wiped total
    // was written over them.
    Modules::SaveKey();
    // An hour before the moment just saved under "GetKey".
    device.setLocalNow({2024, 1, 1, 11, 0, 0, 1});
    Open();
    Seconds(1);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_FALSE(Page()->getKeysBox->shown());
    EXPECT_EQ(Page()->textKey->text, "0");
    // Reloading replaces the totals in memory with the stored ones, so the next check is about the
    // save and not the running game.
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalKey, 0) << "the wiped total is saved";
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").hour, 11) << "the cooldown starts again from the clock's time";
}

TEST_F(FreeKeyBox, TheAutopilotWatchesTheVideoItIsOffered) {
    device.setLocalNow(start);
    TutorialDone();
    engine::SceneObject& bot = rt.create("Autopilot");
    // The pilot is created before the loading scene and has to survive the scene changes on the
    // way to the menu.
    bot.keepAcrossSceneLoads();
    Autopilot& pilot = bot.add<Autopilot>();
    rt.loadScene(std::string(content::kLoadingScene));
    // Page() is tested first because it can be null until the menu's scene is up.
    ASSERT_TRUE(RunUntil([&] { return Page() && Modules::statusGame == StatusGame::menu; }, 30));
    At(30);  // both free rewards are due by now
    // The pilot may take either free reward, so keys and skis are summed and a gain in one of them
    // is enough.
    const int before = Modules::totalKey + Modules::totalSkis;
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.rewardedVideos >= 1; }, 30)) << "no video watched";
    Frames(3);  // its tap on "Close" goes out over the next frames
    EXPECT_GT(Modules::totalKey + Modules::totalSkis, before);
}

}  // namespace
