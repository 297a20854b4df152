/*
 * Checks the panel that counts down to the next rival's score. The street's terrain raises the
 * score each frame. When it reaches Modules::totalScoreNow, an effect is cloned for the rival just
 * passed, and the panel moves on to the next one or hides. The rivals sit in parallel lists of
 * scores, names and avatars, with the nearest at the back.
 */
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "world_fixture.h"

namespace {
class NextRivalTest : public StreetTest {
protected:
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* effects = nullptr;
    engine::UiText* panelName = nullptr;

    void SetUp() override {
        StreetTest::SetUp();
        Build({{"A", 50}, {"B", 50}, {"C", 50}, {"D", 50}, {"E", 50}}, {{"A", "B", "C", "D", "E"}, {"A"}});
        // The panel and the effect template carry children with the same names, and the tests look
        // up the effect's text by that name.
        panel = &rt.create("PanelHighScoreNow");
        rt.create("Avatar", panel).add<engine::UiImage>();
        // Solves the formula for the speed: 10 points a frame need 10 / 0.0156, about 641.
        panelName = &rt.create("TextHighScore", panel).add<engine::UiText>();
        Modules::panelHighScoreNow = panel;
        Modules::textHighScore = &rt.create("Remaining").add<engine::UiText>();
        auto& effect = rt.createTemplate("EffectAvatar");
        rt.create("Avatar", &effect).add<engine::UiImage>();
        rt.create("TextHighScore", &effect).add<engine::UiText>();
        terrain->effectAvatar = &effect;
        effects = &rt.create("ContainEffectAvatar");
        terrain->containEffectAvatar = effects;
        terrain->ResetTerrain();
    }
    // Score per frame: numEditSpeed × 0.78 × 0.02.
    void ScorePerFrame(float points) { terrain->numEditSpeed = points / (0.78f * 0.02f); }
};
}  // namespace

TEST_F(NextRivalTest, CountsDownThenMovesToTheNextRival) {
    Modules::fbHighScore = {300, 50};
    Modules::fbNameEnemy = {"ann", "bob"};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    Modules::totalScoreNow = 50;
    panelName->text = "BOB";
    ScorePerFrame(10);
    // Two frames add 20 points, leaving 50 - 20 = 30 to go.
    Step(2);
    EXPECT_EQ(Modules::textHighScore->text, "30");
    Step(3);  // reaches 50
    ASSERT_EQ(effects->childCount(), 1u);
    EXPECT_EQ(effects->child(0)->findChild("TextHighScore")->get<engine::UiText>()->text, "BOB");
    EXPECT_EQ(panelName->text, "ANN");
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 300);
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{300}));
    EXPECT_TRUE(panel->shown());
    // At one point a frame the score only climbs from 50 to about 105 while the effect runs out,
    // so the rival at 300 is not passed too early.
    ScorePerFrame(1);
    Step(55);  // the effect lives one second
    EXPECT_EQ(effects->childCount(), 0u);
    ScorePerFrame(10);
    Step(30);
    EXPECT_FALSE(panel->shownSelf()) << "the last rival is passed";
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
}

TEST_F(NextRivalTest, TwoRivalsPassedWithinAFifthOfASecondGiveOneEffect) {
    Modules::fbHighScore = {12, 11, 10};
    Modules::fbNameEnemy = {"c", "b", "a"};
    Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
    Modules::totalScoreNow = 10;
    // The first frame's 10.5 passes the 10, the second's 21 passes the 11. The 12 is below 21 as
    // well but stays listed, since a frame passes one rival at most.
    ScorePerFrame(10.5f);
    Step(1);
    Step(1);
    EXPECT_EQ(Modules::fbHighScore.size(), 1u) << "two rivals passed on consecutive frames";
    EXPECT_EQ(effects->childCount(), 1u);
}

TEST_F(NextRivalTest, WithoutFriendsScoresThePanelShowsTheLocalisedText) {
    // With no rival listed, the target of 5 is still passed by the first frame's 10 points, and
    // the panel hides because nobody follows.
    Modules::totalScoreNow = 5;
    ScorePerFrame(10);
    Step(1);
    ASSERT_EQ(effects->childCount(), 1u);
    EXPECT_EQ(effects->child(0)->findChild("TextHighScore")->get<engine::UiText>()->text,
              AllLanguages::playHighScore[0]);
    EXPECT_FALSE(panel->shownSelf());
}
