/*
 * Follows the daily goals from the server's reply to the paid reward. A controller asks for a
 * record and puts it either in the "New" slot, as an offer waiting for a tap, or straight in the
 * "Use" slot as the running goal. A completed record in the "Old" slot blocks the same offer for
 * the day. The reset functions turn the running record into targets and rewards, the update
 * functions draw progress on the banners, and BonusMissionsChallenge pays. All of this passes
 * through Modules statics, so the order of setup and calls matters in each test.
 */
#include <set>

#include "content/flow/flow_content.h"
#include "flow/challenge_controller.h"
#include "flow/missions_controller.h"
#include "flow/page_main_game.h"
#include "flow_fixture.h"
#include "platform/core/random.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace {

// From the third field on: token index 1, 10 tokens needed, reward kind 0 (coins), amount 1250.
constexpr const char* kMission = "17;2026-12-23;1;10;0;1250";
// A valid record that differs from kMission, used to show which of two replies a tap takes.
constexpr const char* kOtherMission = "18;2026-12-23;0;5;1;3";
// From the third field on: the word to collect, reward kind 2, and the range from which the amount
// is drawn, 5 up to but not including 10.
constexpr const char* kChallenge = "4;2026-12-23;RUN;2;5,10";

class MissionsTest : public FlowFixture {
protected:
    // The records index these lists: kMission needs a token at index 1, and the reward kinds 0 to
    // 4 need five icons. The base fixture has emptied both lists, so nothing piles up between
    // tests.
    MissionsTest() {
        for (int i = 0; i < 3; ++i) Modules::listMissions.push_back({engine::Sprite::solid("token" + std::to_string(i), {1, 0, 0, 1}), {}});
        for (int i = 0; i < 5; ++i) Modules::listIconBonus.push_back(engine::Sprite::solid("bonus" + std::to_string(i), {0, 1, 0, 1}));
        Modules::panelMissions = banners.panelMissions;
        Modules::panelChallenge = banners.panelChallenge;
        Modules::panelBonus = banners.panelBonus;
        Frame();
    }
    // Replies must be scripted before the frames that poll for them. By default the challenge
    // answers with the text "null" and not with a record.
    void ServerSends(const std::string& mission, const std::string& challenge = "null") {
        http.replyTo(Modules::linkGetMissions, {200, mission});
        http.replyTo(Modules::linkGetChallenge, {200, challenge});
    }
    // The label tells the state of the box: cancel while a goal is running, apply otherwise.
    std::string Button(DailyGoalController* c) { return TextOf(c->textApplyCancel); }
    bool NoContent(DailyGoalController* c) { return c->textNoContent->object()->shownSelf(); }
    // A tap on a button of an open box.
    void Click(engine::SceneObject* box, const char* name) {
        // The box is shown first, then the button's click is called directly, so no pointer
        // position or frame is involved.
        box->setShown(true);
        box->findChild("Panel")->findChild(name)->get<engine::UiButton>()->click();
    }

    // Both boxes take this object, so it has to be declared, and thereby built, before them.
    engine::SceneObject& host = rt.create("MainPage");
    content::flow::RunBanners banners = content::flow::BuildRunBanners(rt, canvas);
    content::flow::MissionsBox missions = content::flow::BuildMissionsBox(rt, canvas, host);
    content::flow::ChallengeBox challenge = content::flow::BuildChallengeBox(rt, canvas, host);
};

TEST_F(MissionsTest, TheFirstOfferOfTheProcessIsTakenAtOnceAndArmed) {
    ServerSends(kMission, kChallenge);
    // The mission is asked for first, which is why it is request 0 below and the challenge request
    // 1.
    missions.controller->StartShowMessage(false);
    challenge.controller->StartShowMessage(false);
    RunSeconds(0.5f);

    ASSERT_GE(http.requests().size(), 2u);
    EXPECT_EQ(http.requests()[0].method, "POST");
    EXPECT_EQ(http.requests()[0].fields, (engine::FormFields{{"table", "MissionsZelo"}}));
    EXPECT_EQ(http.requests()[1].url, "http://scores.test/GetChallenge.php");
    EXPECT_EQ(http.requests()[1].fields, (engine::FormFields{{"table", "ChallengeZelo"}}));

    EXPECT_EQ(Modules::dataMissionsUse, kMission);
    EXPECT_EQ(Stored("SaveDataMissions"), kMission);
    // Only the first offer is taken by itself. With the flag now off, later ones wait for a tap.
    EXPECT_FALSE(Modules::autoGetMissions);
    EXPECT_EQ(Button(missions.controller), AllLanguages::menuCancel[0]);
    EXPECT_FALSE(NoContent(missions.controller));
    EXPECT_EQ(TextOf(missions.controller->numRequire), "x10");
    EXPECT_EQ(TextOf(missions.controller->numResult), "x1250");
    // The two icons come from different fields: token 1 from the third, reward icon 0 from the
    // fifth.
    EXPECT_EQ(missions.controller->iconRequire->sprite, Modules::listMissions[1].icon);
    EXPECT_EQ(missions.controller->iconResult->sprite, Modules::listIconBonus[0]);
    EXPECT_EQ(Modules::indexItemMissions, 1);
    EXPECT_EQ(Modules::totalItemMissions, 10);
    EXPECT_EQ(Modules::totalBonusMissions, 1250);

    EXPECT_EQ(Modules::dataChallengeUse, kChallenge);
    EXPECT_EQ(TextOf(challenge.controller->textValueText), "RUN");
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
    EXPECT_EQ(Modules::indexBonusChallenge, 2);
    // The amount is random, so the test checks its range, 5 to 9, and not a single value.
    EXPECT_GE(Modules::totalBonusChallenge, 5);
    EXPECT_LT(Modules::totalBonusChallenge, 10);
}

TEST_F(MissionsTest, NothingIsOfferedForNullEmptyMalformedOrFailedReplies) {
    // A mission record has exactly six fields, so five and seven are both refused. The last case
    // carries a good record under status 500, which shows that the status counts as well as the
    // body.
    const struct {
        const char* name;
        engine::ScriptedReply reply;
    } cases[] = {
        {"null", {200, "null"}},
        {"empty", {200, ""}},
        {"five fields", {200, "1;2;3;4;5"}},
        {"seven fields", {200, "1;2;3;4;5;6;7"}},
        {"no connection", {0, "", "Couldn't connect to server"}},
        {"server error", {500, kMission}},
    };
    // The automatic taking is still on, so a reply wrongly accepted would show up in
    // dataMissionsUse and in the store.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.replyTo(Modules::linkGetMissions, c.reply);
        missions.controller->StartShowMessage(true);
        RunSeconds(0.5f);
        EXPECT_TRUE(NoContent(missions.controller));
        EXPECT_FALSE(missions.controller->parentContent->shownSelf());
        EXPECT_EQ(Button(missions.controller), AllLanguages::menuApply[0]);
        EXPECT_EQ(Modules::dataMissionsUse, "");
        EXPECT_EQ(Modules::dataMissionsNew, "");
        // The key must not exist at all: even an empty saved value would fail here.
        EXPECT_FALSE(store.hasKey("SaveDataMissions"));
    }
    // The apply label of an empty box just closes it.
    missions.root->setShown(true);
    RunSeconds(0.5f);
    Click(missions.root, "ButtonApplyCancel");
    RunSeconds(0.5f);
    EXPECT_FALSE(missions.root->shownSelf());
    EXPECT_EQ(Modules::dataMissionsUse, "");
}

TEST_F(MissionsTest, ASlowReplyIsStillReadAfterTheCountedPollingEnds) {
    ServerSends(kMission);
    missions.controller->StartShowMessage(false);
    // 12 s is beyond the maxTime of 10 that the fixture sets, and no reply is delivered in that
    // time.
    RunSeconds(12, false);  // the server answers only after the 10 s of counted polling
    EXPECT_EQ(Modules::dataMissionsUse, "");
    // This single frame delivers the reply. The short wait after it lets the controller read it.
    Frame();
    RunSeconds(0.2f);
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
}

TEST_F(MissionsTest, AMissionCompletedTodayIsNotOfferedAgainUntilANewDay) {
    // Without this the accepted offer would be taken at once, and the test could not see it
    // waiting in dataMissionsNew.
    Modules::autoGetMissions = false;
    Modules::dataMissionsOld = kMission;
    ServerSends(kMission);
    missions.controller->StartShowMessage(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(NoContent(missions.controller));
    EXPECT_EQ(Modules::dataMissionsNew, "");

    // The same record is accepted now although the test leaves it in dataMissionsOld: the new-day
    // flag lifts the block.
    Modules::newMissions = true;  // the first start of a new day
    missions.controller->StartShowMessage(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(NoContent(missions.controller));
    EXPECT_EQ(Modules::dataMissionsNew, kMission);
    EXPECT_EQ(Button(missions.controller), AllLanguages::menuApply[0]) << "offered, not taken";
    EXPECT_EQ(Modules::dataMissionsUse, "");

    // The tap moves the waiting offer into use, and the label turns from apply to cancel.
    Click(missions.root, "ButtonApplyCancel");
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
    EXPECT_EQ(Button(missions.controller), AllLanguages::menuCancel[0]);
}

TEST_F(MissionsTest, CancellingARunningMissionFetchesAgainAndReOffersTheSameRecord) {
    // Set before the box starts, as if the goal had been loaded from an earlier session.
    Modules::dataMissionsUse = kMission;
    ServerSends(kMission);
    missions.controller->StartShowMessage(true);
    EXPECT_FALSE(Modules::autoGetMissions) << "a running goal counts as taken";
    EXPECT_EQ(Button(missions.controller), AllLanguages::menuCancel[0]);
    EXPECT_TRUE(http.requests().empty()) << "a running mission needs no fetch";

    Modules::indexLanguage = 2;  // a cancel label of another language still counts as cancel
    missions.controller->UpdateLanguage();
    // Cancelling empties the running record in memory and in the store, then asks the server
    // again.
    Click(missions.root, "ButtonApplyCancel");
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Stored("SaveDataMissions"), "");
    RunSeconds(0.5f);
    ASSERT_EQ(http.requests().size(), 1u);
    // The flag was switched off when the running goal was found, so the record comes back as an
    // offer and does not start by itself.
    EXPECT_EQ(Modules::dataMissionsNew, kMission);
    EXPECT_EQ(Modules::dataMissionsUse, "") << "re-offered, waiting to be taken";
    EXPECT_EQ(Button(missions.controller), AllLanguages::menuApply[2]);

    // The server would now send another record, but the tap takes the one already offered. What
    // the player saw is what starts.
    http.replyTo(Modules::linkGetMissions, {200, kOtherMission});
    Click(missions.root, "ButtonApplyCancel");
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
}

TEST_F(MissionsTest, TokensCountWithinOneRunAndTheBannerShowsProgress) {
    Modules::dataMissionsUse = kMission;
    // Reads the target of 10 from the running record and zeroes the count, so the 3 has to be set
    // after it.
    Modules::ResetMissions();
    Modules::runItemMissions = 3;
    Modules::UpdateValueMissions();
    EXPECT_EQ(TextOf(banners.panelMissions->findChild("TextMissions")), "3/10");
    EXPECT_EQ(banners.panelMissions->findChild("IconMissions")->get<engine::UiImage>()->sprite,
              Modules::listMissions[1].icon);
    Modules::ResetMissions();  // the next run starts from zero
    EXPECT_EQ(Modules::runItemMissions, 0);
}

TEST_F(MissionsTest, TheChallengeBannerColoursTheCollectedLetters) {
    Modules::dataChallengeUse = kChallenge;
    Modules::ResetChallenge();
    // One of three letters is collected, so the banner must show each state: R yellow as
    // collected, U as the next one and N as still to come, each in its own colour.
    Modules::listTextColect = {"R"};
    for (int pass = 0; pass < 2; ++pass) {  // redrawing does not pile up letters
        Modules::UpdateValueChallenge();
        Frame();
        engine::SceneObject* content = banners.panelChallenge->findChild("Content");
        // A redraw that only added letters would give six here on the second pass.
        ASSERT_EQ(content->childCount(), 3u);
        std::string word;
        for (engine::SceneObject* letter : content->children()) word += TextOf(letter);
        EXPECT_EQ(word, "RUN");
        EXPECT_EQ(content->child(0)->get<engine::UiText>()->color.b, engine::Color::yellow().b);
        EXPECT_NEAR(content->child(1)->get<engine::UiText>()->color.g, 40 / 255.0f, 1e-6);
        EXPECT_NEAR(content->child(2)->get<engine::UiText>()->color.b, 70 / 255.0f, 1e-6);
    }
}

TEST_F(MissionsTest, AChallengeRewardIsDrawnFromMinToBelowMax) {
    Modules::dataChallengeUse = "1;2;AB;0;5,10";
    std::set<int> seen;
    // Fixed seeds make the 200 draws repeatable, and they are enough to hit both ends of the five
    // possible values.
    for (int seed = 0; seed < 200; ++seed) {
        engine::random::seed(seed);
        Modules::ResetChallenge();
        seen.insert(Modules::totalBonusChallenge);
    }
    // The set is sorted, so its first and last elements are the lowest and highest draw: 5 is
    // included, 10 is not.
    EXPECT_EQ(*seen.begin(), 5);
    EXPECT_EQ(*seen.rbegin(), 9);
}

TEST_F(MissionsTest, RewardsAreRoundedCappedSavedAndShown) {
    // Coins go to the nearest hundred, with halves to the even one: 1250 is 12.5 hundreds and
    // gives 1200, while 1350 is 13.5 and gives 1400. That rule alone would turn 50 into 0, yet it
    // pays 100, so a coin reward never rounds away to nothing here.
    const struct {
        int kind;
        int amount;
        int shown;
    } coins[] = {{0, 50, 100}, {0, 1250, 1200}, {0, 1350, 1400}, {0, 1280, 1300}, {0, 150, 200}};
    for (const auto& c : coins) {
        Modules::totalCoin = 0;
        Modules::BonusMissionsChallenge(c.kind, "", c.amount, {});
        EXPECT_EQ(Modules::totalCoin, c.shown) << c.amount;
        EXPECT_EQ(TextOf(banners.panelBonus->child(1)->child(2)), "x" + std::to_string(c.shown));
    }
    // The value saved by the last case, 150 rounded to 200.
    EXPECT_EQ(Stored("SaveCoin"), "200");
    EXPECT_TRUE(banners.panelBonus->shownSelf());
    EXPECT_FALSE(banners.panelBonus->child(1)->child(0)->shownSelf()) << "no title, no title line";

    // Kind 1 pays keys, without the rounding used for coins: 2 plus 3 is 5.
    Modules::totalKey = 2;
    Modules::BonusMissionsChallenge(1, "Mission!", 3, {});
    EXPECT_EQ(Modules::totalKey, 5);
    EXPECT_EQ(Stored("SaveKey"), "5");
    EXPECT_EQ(TextOf(banners.panelBonus->child(1)->child(0)), "Mission!");
    EXPECT_EQ(banners.panelBonus->child(1)->child(1)->get<engine::UiImage>()->sprite, Modules::listIconBonus[1]);

    // The stock stops at 10 and does not reach 19. The booster below likewise ends at 7 and not at
    // 13.
    Modules::totalHeadStart = 9;
    Modules::BonusMissionsChallenge(3, "", 10, {});
    EXPECT_EQ(Modules::totalHeadStart, 10);
    EXPECT_EQ(Stored("SaveHeadStart"), "10");
    Modules::totalScoreBooster = 6;
    Modules::BonusMissionsChallenge(4, "", 7, {});
    EXPECT_EQ(Modules::totalScoreBooster, 7);
    // 9990 plus 15 would be 10005, so the total stops at 9999 while the banner still shows the
    // full 15.
    Modules::totalSkis = 9990;
    Modules::BonusMissionsChallenge(2, "", 15, {});
    EXPECT_EQ(Modules::totalSkis, 9999);
    EXPECT_EQ(TextOf(banners.panelBonus->child(1)->child(2)), "x15") << "the amount shown is the one won";

    RunSeconds(2.5f);
    EXPECT_FALSE(banners.panelBonus->shownSelf()) << "the reward banner hides itself";
}

TEST_F(MissionsTest, HeadStartAndBoosterRewardsRebuildTheInRunButtons) {
    // The main page rebuilds the buttons; it stays hidden so it runs no menu of its own.
    engine::SceneObject& pageObject = rt.create("MainPage");
    pageObject.setShown(false);
    engine::SceneObject& buttons = rt.create("Buttons");
    // The page gets its container and panel in the callback, together with the component itself.
    pageObject.addWith<PageMainGame>([&](PageMainGame& page) {
        page.containButtonBuy = &buttons;
        page.panelBonus = banners.panelBonus;
    });
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        // Stands for a button built before the reward. It is added again for each kind, so both
        // have something to clear.
        rt.create("StaleButton", &buttons);
        Modules::BonusMissionsChallenge(kind, "", 1, {});
        Frame();
        EXPECT_EQ(buttons.childCount(), 0u) << "the old buttons are replaced";
    }
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Modules::totalScoreBooster, 1);
}

}  // namespace
