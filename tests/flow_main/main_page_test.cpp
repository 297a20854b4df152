// The main page's buttons and counters: in-run buy buttons, the head-start lock, the plus-N effects,
// the sensitivity and the way back to the menu.
#include "progression/button_item_buy.h"
#include "game_fixture.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/ui_text.h"

namespace {

// Boots the game to its menu, sets the totals kept in Modules by hand and checks what the page
// builds from them. The totals behind the in-run buttons are set before StartRun, or are followed
// by ReCreateButtonItemBuys when they change during a run. Waits are counted in frames or game
// seconds and lie just past the delay under test, such as 0.4 s for an effect of 0.3 s. RateBox
// stands apart from MainPage because its start count has to be stored before the boot.
std::string TextIn(engine::SceneObject* root, const char* child) {
    engine::SceneObject* o = Modules::GetChildGameObject(root, child);
    auto* t = o ? o->get<engine::UiText>() : nullptr;
    return t ? t->text : "<none>";
}

class MainPage : public GameFixture {
protected:
    void SetUp() override {
        TutorialDone();
        BootToMenu();
    }
    static std::vector<engine::SceneObject*> BuyButtons() {
        // Before the container exists the list is empty, so a size check fails cleanly. The order
        // is that of the children, which need not be the order on screen.
        return Modules::containButtonBuy ? Modules::containButtonBuy->children() : std::vector<engine::SceneObject*>{};
    }
};

// With no head starts owned, no button is made for them, and the booster takes the bottom place at
// y 0.
TEST_F(MainPage, BoostersAloneGetOneButtonAtTheBottomShowingTheirCount) {
    Modules::totalHeadStart = 0;
    Modules::totalScoreBooster = 2;
    StartRun();
    auto buttons = BuyButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(ButtonItemBuy::CodeOf(buttons[0]), "scoreBooster");
    EXPECT_FLOAT_EQ(buttons[0]->localPosition().y, 0);
    EXPECT_EQ(TextIn(buttons[0], "Number"), "2");
}

TEST_F(MainPage, HeadStartSitsBelowTheBoosterAndStartsLocked) {
    Modules::totalHeadStart = 3;
    Modules::totalScoreBooster = 1;
    StartRun();
    auto buttons = BuyButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // The two buttons are told apart by their code, not by their index, so either order of
    // creation passes.
    engine::SceneObject* head = ButtonItemBuy::CodeOf(buttons[0]) == "headStart" ? buttons[0] : buttons[1];
    engine::SceneObject* booster = head == buttons[0] ? buttons[1] : buttons[0];
    EXPECT_FLOAT_EQ(head->localPosition().y, 0);
    EXPECT_FLOAT_EQ(booster->localPosition().y, 120);
    EXPECT_EQ(TextIn(head, "Number"), "3");
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(head->findChild("IconLock")->shownSelf());
    EXPECT_EQ(booster->findChild("IconLock")->shownSelf(), false) << "only the head start has a lock";

    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(head->findChild("IconLock")->shownSelf());
    // The parts of the lock are checked one by one as well, because shownSelf reads an object's
    // own flag: a part could still be switched on under a hidden parent.
    for (engine::SceneObject* part : head->findChild("IconLock")->children()) EXPECT_FALSE(part->shownSelf());
    Modules::SetAllowHoverbike(false);
    EXPECT_TRUE(head->findChild("IconLock")->shownSelf());
}

TEST_F(MainPage, ReCreatingTheButtonsFollowsNewTotals) {
    Modules::totalHeadStart = 0;
    Modules::totalScoreBooster = 1;
    StartRun();
    ASSERT_EQ(BuyButtons().size(), 1u);
    Modules::totalHeadStart = 2;
    Page()->ReCreateButtonItemBuys();
    Frames(1);
    // Two means the old booster button was replaced: had it stayed beside the new pair, the count
    // would be 3.
    EXPECT_EQ(BuyButtons().size(), 2u);
}

TEST_F(MainPage, PlusEffectShowsASignedChangeAndGoes) {
    engine::SceneObject& parent = rt.create("EffectParent", Modules::containMainGame.get());
    Modules::ShowPanelEffectAddPoint(-3, {0, 0, 0}, &parent, 0.3f);
    ASSERT_EQ(parent.childCount(), 1u);
    // The plus sign is put before the number whatever its sign, so -3 reads "+-3".
    EXPECT_EQ(TextIn(&parent, "TextXPoint"), "+-3");
    Seconds(0.4f);
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(MainPage, CounterEffectsWaitForTheMenu) {
    Seconds(2.5f);  // the first check has shown the totals of the boot
    StartRun();
    // The change is made in mid-run, and the four seconds that follow are longer than the 2.5 s
    // within which the menu has to show it.
    Modules::totalKey += 4;
    engine::SceneObject* keyAnchor = Page()->parentKey.get();
    ASSERT_NE(keyAnchor, nullptr);
    Seconds(4);
    EXPECT_EQ(keyAnchor->childCount(), 0u) << "no effect during a run";
    // Back to the menu: the change is shown there, then the counter catches up.
    Page()->ResetGame();
    ASSERT_TRUE(RunUntil([&] { return keyAnchor->childCount() == 1; }, 2.5f));
    EXPECT_EQ(TextIn(keyAnchor, "TextXPoint"), "+4");
    Seconds(0.4f);
    // The label is compared only after the effect has had its time, since it catches up with the
    // total later than the effect appears.
    EXPECT_EQ(Page()->textKey->text, std::to_string(Modules::totalKey));
}

struct SensitivityCase {
    int value;
    float threshold;
};
class Sensitivity : public MainPage, public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(Sensitivity, MovesBothThresholds) {
    Modules::valueSensitivity = GetParam().value;
    Modules::UpdateValueSensitivity();
    // The threshold is 50 less a fifth of the value's distance from 50, as a whole number. 60
    // gives 50 - 2 = 48 and 0 gives 50 + 10 = 60, while 57 gives 49 and not 48.6. A higher
    // sensitivity therefore needs a shorter swipe.
    EXPECT_FLOAT_EQ(Page()->minSwipeDistX, GetParam().threshold);
    EXPECT_FLOAT_EQ(Page()->minSwipeDistY, GetParam().threshold);
}

INSTANTIATE_TEST_SUITE_P(Values, Sensitivity,
                         ::testing::Values(SensitivityCase{60, 48}, SensitivityCase{50, 50}, SensitivityCase{100, 40},
                                           SensitivityCase{0, 60}, SensitivityCase{57, 49}, SensitivityCase{43, 51}));

TEST_F(MainPage, PlayOnTheShopStartsTheNextRunAtOnce) {
    Page()->ButtonShopClick();
    Frames(1);
    EXPECT_TRUE(Modules::containShopItem->shown());
    EXPECT_FALSE(Modules::containMainGame->shown());
    TapPixel(CenterOf("ButtonPlay"));
    Frames(2);
    EXPECT_FALSE(Modules::containShopItem->shown());
    EXPECT_TRUE(Modules::containMainGame->shown());
    // No tap on the menu comes between the shop's play button and this wait, so reaching play
    // within six seconds shows that the menu's own tap was skipped.
    EXPECT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 6)) << "play there starts a run at once";
}

TEST_F(MainPage, LanguageChangeRelabelsTheMenu) {
    Modules::indexLanguage = 1;
    Page()->ChangeAllLanguage();
    EXPECT_EQ(Page()->textTapToPlay->text, AllLanguages::menuTapToPlay[1]);
    EXPECT_EQ(Page()->textButShop->text, AllLanguages::menuShop[1]);
    // The index is global state that later tests read, so it goes back to 0. The checks above are
    // EXPECTs, which let the test run on to this line even when they fail.
    Modules::indexLanguage = 0;
}

TEST_F(MainPage, BonusBannerSoundsEachTimeItAppears) {
    StartRun();
    engine::SceneObject* banner = Modules::panelTextEffectBonus.get();
    ASSERT_NE(banner, nullptr);
    auto playing = [] {
        for (const auto& p : Modules::audioSource)
            if (p && p->isPlaying() && p->clip() == Modules::audioBonusText) return true;
        return false;
    };
    EXPECT_FALSE(playing());
    banner->setShown(true);
    // No frame runs between showing the banner and this check, so the sound has to start within
    // setShown itself.
    EXPECT_TRUE(playing());
}

class RateBox : public GameFixture {};

TEST_F(RateBox, OfferedFromTheThirdStartUntilRated) {
    store.setInt("SaveTotalUseGame", 2);  // this boot is the third start
    TutorialDone();
    BootToMenu();
    engine::SceneObject* box = Page()->rateBox.get();
    ASSERT_NE(box, nullptr);
    // The box is not open on arrival in the menu. It comes about a second later, which the 1.1 s
    // wait covers.
    EXPECT_FALSE(box->shown());
    Seconds(1.1f);
    ASSERT_TRUE(box->shown());
    EXPECT_EQ(TextIn(box, "Title"), AllLanguages::menuRate[0]);
    EXPECT_FALSE(Page()->CheckNoMessageShow());
    Frames(20);  // the box has popped open
    TapPixel(CenterOf("ButtonRate"));
    EXPECT_EQ(Modules::clickRate, 1);
    // The click is checked both in memory and in the stored data, as only the stored value can
    // hold back the offer after a restart.
    EXPECT_EQ(SaveLoadData::LoadData("SaveRateGame", true), "1");
    Seconds(0.5f);
    EXPECT_FALSE(box->shown());
    Page()->ResetGame();
    // Longer than the 1.1 s after which the first offer was open, so a second offer would have
    // shown by now.
    Seconds(1.5f);
    EXPECT_FALSE(box->shown()) << "not offered again once rated";
}

}  // namespace

// F3 reaches the game as the input's debug key and shows the overlay with frame time and rate.
TEST_F(MainPage, DebugKeyShowsTheOverlayWithFrameTimes) {
    ASSERT_NE(Modules::textDebug.get(), nullptr);
    engine::SceneObject* text = Modules::textDebug->object();
    EXPECT_FALSE(text->shownSelf());
    rt.input().queueDebugKey();
    Seconds(2.1f);
    ASSERT_TRUE(text->shownSelf());
    const std::string shown = text->get<engine::UiText>()->text;
    // One frame at 60 per second lasts 1000 / 60 = 16.7 ms.
    EXPECT_NE(shown.find("frame 16.7 ms"), std::string::npos) << shown;
    EXPECT_NE(shown.find("FPS:"), std::string::npos) << shown;
    // The same key switches the overlay off again.
    rt.input().queueDebugKey();
    Frames(2);
    EXPECT_FALSE(text->shownSelf());
}
