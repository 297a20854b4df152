/*
 * Runs the rival list against scripted replies on simulated frames, 0.02 s each, so no test waits
 * for real time. CallStart empties the three lists in Modules and posts the player's score; a
 * check repeated about once a second then fetches the country scores once statusPost is true. Rows
 * whose integer score is at least Modules::totalScore end up in the lists. With countryEnemy at 0
 * the same start goes through Modules::facebookController instead, where login, post and fetch
 * must happen in that order.
 */
#include "online/friend_score_exchange.h"
#include "online/load_list_enemy.h"
#include "online_fixture.h"

namespace {

// Stands in for the social-network controller: records what the rival list asks of it.
struct FakeFriendScores : engine::Cloneable<FakeFriendScores>, FriendScoreExchange {
    bool loggedIn = false;
    std::vector<std::string> calls;
    bool IsLoggedIn() const override { return loggedIn; }
    // The argument is kept in the recorded text, so comparing calls checks the flag as well as the
    // order.
    void PostScore(bool check) override { calls.push_back(check ? "PostScore(true)" : "PostScore(false)"); }
    void GetScores() override { calls.push_back("GetScores"); }
    // Recorded although no test expects it: an unwanted login attempt would break the exact
    // comparisons of calls.
    void FBlogin() override { calls.push_back("FBlogin"); }
};

class LoadListEnemyTest : public OnlineFixture {
protected:
    LoadListEnemyTest() {
        StoreCountry("HK");
        scripted.replyTo(Modules::linkPost, {200, "Done"});
        // Scores fall from 900 to 300, so a best of 500 splits the rows and also meets one exact
        // tie.
        scripted.replyTo(Modules::linkGetCountry, {200, "Ann;Null;900\nBo;http://pics.test/bo.png;600\n"
                                                       "Cy;Null;500\nDee;Null;300\n"});
    }
    size_t CountRequests(const std::string& link) {
        size_t n = 0;
        for (const auto& request : scripted.requests()) n += request.url == link;
        return n;
    }

    LoadListEnemy& rivals = rt.create("ListResources").add<LoadListEnemy>();
};

TEST_F(LoadListEnemyTest, KeepsTheCountryScoresNotYetBeatenInServerOrder) {
    Modules::totalScore = 500;
    // Leftovers from an earlier fill; they must be gone before the first frame runs.
    Modules::fbNameEnemy = {"old"};
    Modules::fbHighScore = {1};
    Modules::fbAvatarEnemy = {"Null"};

    rivals.CallStart();
    EXPECT_TRUE(Modules::fbNameEnemy.empty()) << "the reset empties the lists at once";
    RunSeconds(2);

    EXPECT_TRUE(rivals.statusPost);
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    // Cy's 500 equals the player's best and stays, while Dee's 300 is already beaten and is
    // dropped.
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{900, 600, 500}));
    EXPECT_EQ(Modules::fbAvatarEnemy, (std::vector<std::string>{"Null", "http://pics.test/bo.png", "Null"}));
    // Has to hold before back() is read below: it proves that a country request was recorded at
    // all.
    ASSERT_EQ(CountRequests(Modules::linkGetCountry), 1u);
    EXPECT_EQ(Field(scripted.requests().back(), "country"), "HK");
}

TEST_F(LoadListEnemyTest, RowsWhoseScoreIsNoIntegerAreSkipped) {
    Modules::totalScore = 10;
    // With a best of 10, 12.5 would pass on size alone, so only its format can exclude it. Dee
    // lacks the third field and never becomes a row.
    scripted.replyTo(Modules::linkGetCountry, {200, "Ann;Null;12.5\nBo;Null;many\nCy;Null;12\nDee;Null\n"});
    rivals.CallStart();
    RunSeconds(2);
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Cy"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{12}));
}

TEST_F(LoadListEnemyTest, ARefusedPostKeepsCheckingOnceASecondWithoutFetching) {
    scripted.replyTo(Modules::linkPost, {200, "Error"});
    rivals.CallStart();
    RunSeconds(5);
    EXPECT_FALSE(rivals.statusPost);
    EXPECT_EQ(CountRequests(Modules::linkGetCountry), 0u);
    EXPECT_TRUE(rivals.isCallPending("PostScoreWorld"));
    EXPECT_TRUE(Modules::fbNameEnemy.empty());

    // A later post by the same component succeeds: the waiting check now fetches.
    scripted.replyTo(Modules::linkPost, {200, "Done"});
    // Calls the post alone rather than CallStart, so it is the check still pending from the first
    // start that sees the flag turn true.
    rivals.PostScore();
    RunSeconds(2);
    EXPECT_EQ(CountRequests(Modules::linkGetCountry), 1u);
    EXPECT_EQ(Modules::fbNameEnemy.size(), 4u);  // the default best of 100 beats none of them
    EXPECT_FALSE(rivals.isCallPending("PostScoreWorld"));
}

// If the reply to the first fetch were still added after the second reset, each rival would appear
// twice.
TEST_F(LoadListEnemyTest, AQuickSecondResetFillsTheListsOnce) {
    Modules::totalScore = 500;
    rivals.CallStart();
    RunSeconds(1.06f);  // the first post was accepted and its rival fetch is on the way
    rivals.CallStart();
    RunSeconds(3);
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    // The three lists are parallel: one index describes one rival, so their lengths must agree.
    EXPECT_EQ(Modules::fbHighScore.size(), Modules::fbNameEnemy.size());
    EXPECT_EQ(Modules::fbAvatarEnemy.size(), Modules::fbNameEnemy.size());
}

TEST_F(LoadListEnemyTest, FriendsAsRivalsDriveTheSocialNetworkExchange) {
    Modules::countryEnemy = 0;
    FakeFriendScores& friends = rt.create("FacebookController").add<FakeFriendScores>();
    // All three flags start opposite to what CallStart must leave, so each expectation below
    // proves a write.
    friends.isPostDone = true;
    friends.isGetDone = true;
    friends.getEnemy = false;
    // The controller is registered by its own component; this stand-in is reached the same way.
    Modules::facebookController.reset(&friends);

    rivals.CallStart();
    EXPECT_FALSE(friends.isPostDone);
    EXPECT_FALSE(friends.isGetDone);
    EXPECT_TRUE(friends.getEnemy);
    RunSeconds(3.5f);
    EXPECT_TRUE(friends.calls.empty()) << "without a login nothing is posted";
    EXPECT_TRUE(rivals.isCallPending("PostScoreFBNew"));
    EXPECT_TRUE(rivals.isCallPending("GetScoreFBNew"));

    friends.loggedIn = true;
    // Slightly longer than the one-second period, so at least one check runs after the login; the
    // exact list then shows that it posted once.
    RunSeconds(1.1f);
    EXPECT_EQ(friends.calls, (std::vector<std::string>{"PostScore(true)"}));
    EXPECT_FALSE(rivals.isCallPending("PostScoreFBNew"));

    friends.isPostDone = true;  // the controller's post was answered
    RunSeconds(1.1f);
    EXPECT_EQ(friends.calls, (std::vector<std::string>{"PostScore(true)", "GetScores"}));
    // The fetch uses up the answered post by setting the flag back to false.
    EXPECT_FALSE(friends.isPostDone);
    EXPECT_FALSE(rivals.isCallPending("GetScoreFBNew"));
    EXPECT_TRUE(scripted.requests().empty()) << "friends as rivals never ask the score server";
    // Modules is shared by all tests, so the reference is dropped while the component still
    // exists.
    Modules::facebookController = nullptr;
}

TEST_F(LoadListEnemyTest, SwitchingToCountryRivalsEndsTheFriendChecks) {
    Modules::countryEnemy = 0;
    rivals.CallStart();
    RunSeconds(1.5f);
    EXPECT_TRUE(rivals.isCallPending("PostScoreFBNew"));
    Modules::countryEnemy = 1;
    rivals.CallStart();
    // Checked before another frame runs: the new start itself has to cancel both friend checks.
    EXPECT_FALSE(rivals.isCallPending("PostScoreFBNew"));
    EXPECT_FALSE(rivals.isCallPending("GetScoreFBNew"));
    RunSeconds(2);
    EXPECT_EQ(Modules::fbNameEnemy.size(), 4u);
}

}  // namespace
