// The race's own rules, without a network.
#include <gtest/gtest.h>

#include "online/network_magnager.h"
#include "online/run_effect_view_enemy.h"

namespace race_test {
namespace {

TEST(RaceRules, ExportDataArrayKeepsEmptyParts) {
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    // The number of parts is the number of separators plus one, so "Ann;;" has three and empty
    // text has one empty part, not none. Each case is checked in both directions, so splitting and
    // joining must undo each other.
    const Case cases[] = {{"Anna;Bob", {"Anna", "Bob"}}, {";Bob", {"", "Bob"}}, {"", {""}}, {"Ann;;", {"Ann", "", ""}}};
    for (const Case& c : cases) {
        EXPECT_EQ(NetworkMagnager::ExportDataArray(c.text, ";"), c.parts) << c.text;
        EXPECT_EQ(NetworkMagnager::ImportDataArray(c.parts, ";"), c.text) << c.text;
    }
}

TEST(RaceRules, TheWinLadderPaysEachMilestoneOnce) {
    struct Case {
        int totalWin, bonusWin, coins, newBonus;
        std::string times;
    };
    // A player who skipped milestones is paid for all those still open at once: 30 wins with bonus
    // 0 give 1000 + 5000 + 10000 = 16000, with bonus 1 they give 15000. The text names only the
    // highest milestone reached.
    const Case cases[] = {{2, 0, 0, 0, ""},        {3, 0, 1000, 1, "3"},    {3, 1, 0, 1, ""},
                          {10, 0, 6000, 2, "10"},  {10, 1, 5000, 2, "10"},  {11, 2, 0, 2, ""},
                          {30, 0, 16000, 3, "30"}, {30, 1, 15000, 3, "30"}, {30, 2, 10000, 3, "30"},
                          {31, 3, 0, 3, ""}};
    for (const Case& c : cases) {
        RunEffectViewEnemy::Milestone m = RunEffectViewEnemy::Ladder(c.totalWin, c.bonusWin);
        EXPECT_EQ(m.coins, c.coins) << c.totalWin << "/" << c.bonusWin;
        EXPECT_EQ(m.bonusWin, c.newBonus) << c.totalWin << "/" << c.bonusWin;
        EXPECT_EQ(m.times, c.times) << c.totalWin << "/" << c.bonusWin;
    }
    // Win by win from none: 3, 10 and 30 pay, 16000 coins in all.
    int bonus = 0, paid = 0, paying = 0;
    // The returned bonus is fed into the next step, as a saved one would be. Without that, the
    // milestone at 3 would be paid again at 4. Wins 31 to 40 check that nothing follows the last
    // milestone.
    for (int t = 1; t <= 40; ++t) {
        RunEffectViewEnemy::Milestone m = RunEffectViewEnemy::Ladder(t, bonus);
        bonus = m.bonusWin;
        paid += m.coins;
        paying += m.coins > 0;
    }
    EXPECT_EQ(paid, 16000);
    EXPECT_EQ(paying, 3);
}

}  // namespace
}  // namespace race_test
