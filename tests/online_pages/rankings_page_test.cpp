// The rankings page: the score post first, then the country and race lists and the player's own place.
#include "online/text_loading.h"
#include "pages_fixture.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace {

// Scripts an accepted post and no own place in either ranking; a test overrides the replies it is
// about, since the page asks only once it is opened.
class RankingsPage : public PagesFixture {
protected:
    RankingsPage() {
        scripted.replyTo(Modules::linkPost, {200, "Done"});
        scripted.replyTo(Modules::linkGetRank, {200, "null"});
        scripted.replyTo(Modules::linkGetRankMultiplayer, {200, "null"});
    }
    PageAchievement& page() { return *rankings.page; }
    // Tests the handle before using it, so a panel that does not exist counts as not shown.
    bool Shown(const ObjectHandle& obj) { return obj && obj->shown(); }
};

TEST_F(RankingsPage, RowsAreNumberedByReplyLineWithEmptyAndShortLinesCounted) {
    // Lines 0..5: a row, a row, an empty line, a row, a line of two fields, a row.
    scripted.replyTo(Modules::linkGetCountry, {200, "Ann;Null;900\nBo;Null;600\n\nCy;Null;500\nbad;line\nDi;Null;300\n"});
    scripted.replyTo(Modules::linkGetDataMultiplayer, {200, "Eve;Null;12\nFay;Null;9"});
    OpenRankings();
    RunSeconds(2.5f);

    // The stripe follows the line number too: 2, 4 and 6 are striped. Counting shown rows instead
    // would leave Cy, the third one, plain.
    const std::vector<ShownRow> expected = {
        {"1", "Ann", "900", false}, {"2", "Bo", "600", true}, {"4", "Cy", "500", true}, {"6", "Di", "300", true}};
    std::vector<ShownRow> country = RowsOf(page().panelTopCountry);
    ASSERT_EQ(country.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(country[i].index, expected[i].index) << i;
        EXPECT_EQ(country[i].name, expected[i].name) << i;
        EXPECT_EQ(country[i].score, expected[i].score) << i;
        EXPECT_EQ(country[i].striped, expected[i].striped) << i;
    }
    std::vector<ShownRow> race = RowsOf(page().panelTopMultiplayer);
    ASSERT_EQ(race.size(), 2u);
    EXPECT_EQ(race[1].index, "2");
    EXPECT_TRUE(race[1].striped);
    EXPECT_FALSE(Shown(page().panelLoadingC));
    // Slots go by rows built, not by lines read: four here, although the reply has six lines.
    EXPECT_EQ(page().listAvatarCountry.size(), 4u) << "one texture slot per row";
}

// Neither reply builds a list, so both panel handles stay empty. The second half then opens the
// page twice more to tell a first list from a replaced one.
TEST_F(RankingsPage, NullRepliesKeepTheLoadingCaptionAndAReplyReplacesTheList) {
    scripted.replyTo(Modules::linkGetCountry, {200, "null"});
    scripted.replyTo(Modules::linkGetDataMultiplayer, {200, ""});
    OpenRankings();
    RunSeconds(2.5f);
    EXPECT_FALSE(page().panelTopCountry);
    EXPECT_FALSE(page().panelTopMultiplayer);
    EXPECT_TRUE(page().panelLoadingC->shownSelf());
    EXPECT_TRUE(page().panelLoadingD->shownSelf()) << "the race tab changes nothing";

    // A reopened page shows its old list at once and replaces it when the new reply arrives.
    scripted.replyTo(Modules::linkGetCountry, {200, "Ann;Null;900"});
    OpenRankings();
    RunSeconds(2.5f);
    ASSERT_EQ(RowsOf(page().panelTopCountry).size(), 1u);
    // Kept only to compare addresses later; the old list may be gone by then, so it must not be
    // dereferenced.
    engine::SceneObject* first = page().panelTopCountry.get();
    scripted.replyTo(Modules::linkGetCountry, {200, "Bo;Null;950\nAnn;Null;900"});
    OpenRankings();
    // No frame has run since CallStart, so this sees the page before any new reply could be
    // polled.
    EXPECT_FALSE(page().panelLoadingC->shownSelf()) << "the previous list stays while the new one comes";
    RunSeconds(2.5f);
    EXPECT_NE(page().panelTopCountry.get(), first);
    EXPECT_EQ(RowsOf(page().panelTopCountry)[0].name, "Bo");
}

// The refused post carries the same "Done" body as the accepted one, so the status code alone
// makes the difference.
TEST_F(RankingsPage, ListsAreFetchedOnlyAfterTheServerAcceptedThePost) {
    scripted.replyTo(Modules::linkPost, {500, "Done"});
    scripted.replyTo(Modules::linkGetCountry, {200, "Ann;Null;900"});
    scripted.replyTo(Modules::linkGetDataMultiplayer, {200, "Eve;Null;12"});
    OpenRankings();
    // Twice the time the other tests give the lists, so a late request would show up in the counts
    // below.
    RunSeconds(5);
    EXPECT_EQ(Requests(Modules::linkPost), 1u);
    EXPECT_EQ(Requests(Modules::linkGetCountry), 0u);
    EXPECT_EQ(Requests(Modules::linkGetDataMultiplayer), 0u);
    EXPECT_TRUE(page().panelLoadingC->shownSelf());

    scripted.replyTo(Modules::linkPost, {200, "Done"});
    OpenRankings();
    RunSeconds(2);
    ASSERT_EQ(Requests(Modules::linkGetCountry), 1u);
    // Post, then the lists: the first ranking request comes after the accepted post.
    const auto& sent = scripted.requests();
    // acceptedPost is overwritten on each match and ends on the last post, the one sent after the
    // reply became 200. firstList keeps the smallest index; it starts past the end, and the
    // assertion above ensures that a match exists.
    size_t acceptedPost = 0, firstList = sent.size();
    for (size_t i = 0; i < sent.size(); ++i) {
        if (sent[i].url == Modules::linkPost) acceptedPost = i;
        if (sent[i].url == Modules::linkGetCountry && i < firstList) firstList = i;
    }
    EXPECT_LT(acceptedPost, firstList);
    EXPECT_EQ(RowsOf(page().panelTopCountry).size(), 1u);
}

// The country list has three rows, so place 4 is the first one outside it and gets the extra row,
// while place 3 is already listed as Cy.
TEST_F(RankingsPage, TheOwnPlaceShowsOnlyBelowTheListedRows) {
    scripted.replyTo(Modules::linkGetCountry, {200, "Ann;Null;900\nBo;Null;600\nCy;Null;500"});
    scripted.replyTo(Modules::linkGetDataMultiplayer, {200, "Eve;Null;12"});
    Modules::fbName = "Zed";
    struct Case {
        std::string reply;
        bool shown;
    };
    // The shown cases run before the hidden ones on the same page, so the last two also prove that
    // a row left over from an earlier opening is hidden again.
    for (const Case& c : std::vector<Case>{{"120;50", true}, {"4;450", true}, {"3;500", false}, {"null", false}}) {
        scripted.replyTo(Modules::linkGetRank, {200, c.reply});
        OpenRankings();
        RunSeconds(2.5f);
        engine::SceneObject* own = page().panelOwnCountry.get();
        EXPECT_EQ(own->shownSelf(), c.shown) << c.reply;
        if (c.shown) {
            // The reply is place, semicolon, score: "120;50" must show as "#120" and "50".
            EXPECT_EQ(TextOf(own, "Index"), "#" + c.reply.substr(0, c.reply.find(';')));
            EXPECT_EQ(TextOf(own, "Name"), "Zed");
            EXPECT_EQ(TextOf(own, "Score"), c.reply.substr(c.reply.find(';') + 1));
        }
    }
    // The race list has a single row, so place 7 lies below it.
    scripted.replyTo(Modules::linkGetRankMultiplayer, {200, "7;3"});
    OpenRankings();
    RunSeconds(2.5f);
    EXPECT_TRUE(page().panelOwnMultiplayer->shownSelf());
    EXPECT_EQ(TextOf(page().panelOwnMultiplayer.get(), "Index"), "#7");
}

TEST_F(RankingsPage, TheDoubleCoinOfferBlinksOnlyAfterARunAndPaysOnce) {
    scripted.replyTo(Modules::linkGetCountry, {200, "null"});
    scripted.replyTo(Modules::linkGetDataMultiplayer, {200, "null"});
    engine::UiButton* button = page().doubleCoin.get();
    auto* back = button->object()->get<engine::UiImage>();

    OpenRankings();
    RunSeconds(1.2f);
    EXPECT_FALSE(button->interactable()) << "from the menu: greyed out";
    EXPECT_EQ(back->color, page().colorBlinkCoinA);

    // Stands for the end of a run: the page reads the flag when it starts and clears it, so a
    // later opening from the menu makes no offer.
    Modules::showScorePlay = true;
    Modules::totalCoin = 300;
    Modules::coinPlayer = 120;
    OpenRankings();
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(Modules::showScorePlay);
    std::vector<bool> green;
    // Samples at 0, 0.5, 1 and 1.5 seconds; the green colour is on from the start and changes at
    // every half second.
    for (int i = 0; i < 4; ++i) {
        green.push_back(back->color == page().colorBlinkCoinB);
        RunSeconds(0.5f);
    }
    EXPECT_EQ(green, (std::vector<bool>{true, false, true, false}));

    // Adds the run's 120 coins once more to the total: 300 + 120 = 420.
    page().CallReward(true);
    EXPECT_EQ(Modules::totalCoin, 420);
    EXPECT_FALSE(button->interactable());
    engine::Color before = back->color;
    // 1.5 seconds would hold three colour changes. An odd number matters, since after an even one
    // a button that still blinked would be back at its old colour.
    RunSeconds(1.5f);
    EXPECT_EQ(back->color, before) << "the blinking ended";
    EXPECT_EQ(TextOf(rankings.root, "TextHighCoin"), "420");
    rankings.root->setShown(false);
    page().CallReward(true);
    EXPECT_EQ(Modules::totalCoin, 420) << "no reward for a page that is gone";
}

// Click order matters, because a tab hides only some of the other containers. The race list must
// be opened first to show that the world tab leaves it alone and that the friends tab then hides
// it.
TEST_F(RankingsPage, TabsShowTheirContainersAsTheTableSays) {
    OpenRankings();
    page().ButtonTopMultiplayerClick();
    page().ButtonTopWorldClick();
    EXPECT_TRUE(page().parentListWorld->shownSelf());
    EXPECT_TRUE(page().parentListMultiplayer->shownSelf()) << "the world tab leaves the race list shown";
    EXPECT_FALSE(page().parentListCountry->shownSelf());
    page().ButtonTopFacebookClick();
    EXPECT_TRUE(page().parentListFriend->shownSelf());
    EXPECT_FALSE(page().parentListMultiplayer->shownSelf());
    EXPECT_TRUE(page().parentListWorld->shownSelf());
    // Without a social-network login the friends tab offers the login.
    EXPECT_TRUE(page().panelFBLogin->shownSelf());
    EXPECT_FALSE(page().panelLoadingA->shownSelf());
}

// The friends' rows come from a copy of the page's own list template, as the social controller makes
// it; the list it hands over must start under the player's highlighted row, not slide over it.
TEST_F(RankingsPage, TheFriendsListStartsUnderThePlayersOwnRow) {
    OpenRankings();
    page().ButtonTopFacebookClick();
    engine::SceneObject& list = rt.copy(*page().listTempFriend, nullptr);
    engine::SceneObject* content = list.findChild("Content");
    ASSERT_NE(content, nullptr);
    // A second row, so that the check below covers more than the template's own item.
    rt.copy(*content->findChild("Item"), content);
    page().ShowFriendsList(&list);
    RunSeconds(0.1f);
    // Rectangles are read straight after this, so the layout has to be brought up to date first.
    rt.system<engine::UiSystem>().rebuildLayouts();

    // Pixels count up from the bottom of the screen.
    const engine::UiRectF own = rankings.root->findDescendant("OwnFriend")->get<engine::UiRect>()->rectInPixels();
    // The list's top edge may touch the bottom edge of the player's row but not rise above it;
    // equal values pass.
    EXPECT_LE(list.get<engine::UiRect>()->rectInPixels().max().y, own.min.y) << "the list's top reaches into the player's row";
    for (engine::SceneObject* row : content->children())
        EXPECT_LE(row->get<engine::UiRect>()->rectInPixels().max().y, own.min.y) << "a friend's row covers the player's row";
}

TEST_F(RankingsPage, LeavingGoesHomeOrStraightIntoTheNextRun) {
    OpenRankings();
    page().ButtonGoHomeClick();
    EXPECT_FALSE(rankings.root->shownSelf());
    EXPECT_TRUE(main.shownSelf());
    OpenRankings();
    page().ButtonPlayClick();
    EXPECT_TRUE(Modules::autoTapPlay);
    EXPECT_TRUE(main.shownSelf());
    EXPECT_FALSE(rankings.root->shownSelf());
    // The fixture does not reset this flag, so it is put back here before another test can see it.
    Modules::autoTapPlay = false;
}

TEST_F(RankingsPage, TheBackKeyLeavesLikeHome) {
    OpenRankings();
    // One frame without the key shows that the page stays open by itself, so the closing below is
    // the key's doing.
    Frame();
    EXPECT_TRUE(rankings.root->shownSelf());
    rt.input().queueBackKey();
    Frame();
    EXPECT_FALSE(rankings.root->shownSelf());
    EXPECT_TRUE(main.shownSelf());
}

// Needs no page or server, only a runtime, a text and the component, so it does without the
// fixture.
TEST(TextLoadingCaption, CyclesOneTwoThreeAndNoDotsEverySecond) {
    engine::Runtime rt;
    engine::SceneObject& obj = rt.create("Loading");
    auto& text = obj.add<engine::UiText>();
    auto& loading = obj.add<TextLoading>();
    loading.textLoading = &text;
    Modules::indexLanguage = 0;
    loading.CallStart();
    // Time adds up over the calls: the checks below look at 0.2, 0.3, 1.3, 2.3, 3.3 and 4.3
    // seconds. The first caption thus falls between 0.2 and 0.3 seconds, and the later ones follow
    // a second apart.
    auto at = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) rt.frame(0.01f);
        return text.text;
    };
    EXPECT_EQ(at(0.2f), "");
    EXPECT_EQ(at(0.1f), "Loading.");
    EXPECT_EQ(at(1.0f), "Loading..");
    EXPECT_EQ(at(1.0f), "Loading...");
    EXPECT_EQ(at(1.0f), "Loading");
    EXPECT_EQ(at(1.0f), "Loading.");
}

}  // namespace
