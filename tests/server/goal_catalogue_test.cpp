// Daily rotation of missions and challenges, on a pinned clock.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "goal_catalogue.h"

namespace score_server {
namespace {

using namespace std::chrono;

sys_seconds At(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

TEST(GoalCatalogue, OfferChangesAtUtcMidnightAndNotBefore) {
    FixedClock clock(At(2026, 3, 1, 0));
    GoalCatalogue goals(clock, {{"A", 0, 10, 0, 100}, {"B", 1, 2, 1, 3}},
                        {{"X", "RUN", 2, 1, 3}, {"Y", "JUMP", 4, 2, 5}, {"Z", "GO", 0, 100, 500}});
    std::string morning = goals.MissionRecord();
    std::string challenge = goals.ChallengeRecord();
    clock.Set(At(2026, 3, 1, 23, 59));
    EXPECT_EQ(goals.MissionRecord(), morning);
    EXPECT_EQ(goals.ChallengeRecord(), challenge);
    clock.Set(At(2026, 3, 2, 0));
    EXPECT_NE(goals.MissionRecord(), morning);
    EXPECT_NE(goals.ChallengeRecord(), challenge);
    EXPECT_EQ(goals.MissionRecord().substr(0, 9), "20260302;");

    // Over a catalogue's length of days every entry comes round once.
    std::set<std::string> words;
    for (int d = 0; d < 3; ++d) {
        clock.Set(At(2026, 3, 10 + d, 12));
        std::string record = goals.ChallengeRecord();
        size_t start = record.find(';', record.find(';') + 1) + 1;
        words.insert(record.substr(start, record.find(';', start) - start));
    }
    EXPECT_EQ(words, (std::set<std::string>{"RUN", "JUMP", "GO"}));
}

TEST(GoalCatalogue, RecordsHaveSixAndFiveFields) {
    FixedClock clock(At(2026, 12, 23, 8));
    GoalCatalogue goals(clock, {{"M1", 3, 4, 0, 800}}, {{"C1", "ZORVIK", 0, 500, 1500}});
    EXPECT_EQ(goals.MissionRecord(), "20261223;M1;3;4;0;800");
    EXPECT_EQ(goals.ChallengeRecord(), "20261223;C1;ZORVIK;0;500,1500");
    GoalCatalogue empty(clock, {}, {});
    EXPECT_EQ(empty.MissionRecord(), "null");
    EXPECT_EQ(empty.ChallengeRecord(), "null");
}

TEST(GoalCatalogue, RefusesEntriesTheGameCannotShowOrPay) {
    FixedClock clock(At(2026, 1, 1, 0));
    EXPECT_NO_THROW(GoalCatalogue{clock});  // the built-in catalogue
    EXPECT_THROW(GoalCatalogue(clock, {{"M", 12, 1, 0, 1}}, {}), std::invalid_argument);   // balloon: no token
    EXPECT_THROW(GoalCatalogue(clock, {{"M", 0, 1, 5, 1}}, {}), std::invalid_argument);    // no reward kind 5
    EXPECT_THROW(GoalCatalogue(clock, {{"M", 0, 0, 0, 1}}, {}), std::invalid_argument);
    EXPECT_THROW(GoalCatalogue(clock, {}, {{"C", "run", 0, 1, 2}}), std::invalid_argument);  // no lower-case tokens
    EXPECT_THROW(GoalCatalogue(clock, {}, {{"C", "RUN", 0, 5, 5}}), std::invalid_argument);  // empty [min, max)
    EXPECT_THROW(GoalCatalogue(clock, {}, {{"C;", "RUN", 0, 1, 2}}), std::invalid_argument);
}

}  // namespace
}  // namespace score_server
