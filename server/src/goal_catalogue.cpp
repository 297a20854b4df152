/*
 * Chooses the mission and challenge of the day and writes each as a semicolon-separated record.
 * The constructor checks every entry, so the record methods can join fields without escaping or
 * checking them again. The choice depends only on the clock's UTC day and the list size, so
 * servers with the same lists and date agree without sharing state. The clock is held by reference
 * and must outlive the catalogue.
 */
#include "goal_catalogue.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace score_server {
namespace {

// Token kinds: 0 coin, 1 key, 2 sneaker, 3 magnet, 4 jetpack, 5 trampoline, 6 multiplier,
// 7 hoverboard, 8 score booster, 9 head start, 10 mystery box, 11 hoverbike.
// Reward kinds: 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters.
std::vector<MissionGoal> BuiltInMissions() {
    // Fields are id, token kind, token count, reward kind, reward amount: M01 asks for 500 coins
    // and pays 1000 coins. The position decides the day, so adding, removing or moving an entry
    // changes which mission a date gets.
    return {
        {"M01", 0, 500, 0, 1000}, {"M02", 1, 3, 1, 2},   {"M03", 3, 4, 0, 800},  {"M04", 2, 3, 2, 1},
        {"M05", 4, 2, 0, 1500},   {"M06", 6, 3, 4, 1},   {"M07", 5, 2, 1, 1},    {"M08", 7, 2, 0, 600},
        {"M09", 10, 1, 3, 1},     {"M10", 11, 1, 2, 2},  {"M11", 0, 1200, 1, 3}, {"M12", 3, 6, 3, 1},
        {"M13", 8, 1, 0, 2000},   {"M14", 9, 1, 4, 1},
    };
}

std::vector<ChallengeGoal> BuiltInChallenges() {
    // Fields are id, word, reward kind, minimum, maximum. The maximum is exclusive, so C02 pays 1
    // or 2 keys.
    return {
        {"C01", "ZORVIK", 0, 500, 1500}, {"C02", "RUN", 1, 1, 3},     {"C03", "JUMP", 2, 1, 3},
        {"C04", "MAGNET", 0, 800, 2000}, {"C05", "SPEED", 4, 1, 3},   {"C06", "STREET", 3, 1, 3},
        {"C07", "COINS", 0, 300, 1000},  {"C08", "HOVER", 1, 2, 5},   {"C09", "DASH", 2, 2, 4},
        {"C10", "RACER", 0, 1000, 2500},
    };
}

// Restricting ids to these characters also keeps the record's ';' separator out of them.
bool IsPlainId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

void Check(bool ok, const std::string& id, const char* what) {
    if (!ok) throw std::invalid_argument("goal " + id + ": " + what);
}

}  // namespace

GoalCatalogue::GoalCatalogue(const Clock& clock, std::vector<MissionGoal> missions, std::vector<ChallengeGoal> challenges)
    : clock_(clock), missions_(std::move(missions)), challenges_(std::move(challenges)) {
    // The checks read the members because the parameters have already been moved from. An empty
    // list passes and later gives "null".
    for (const MissionGoal& m : missions_) {
        Check(IsPlainId(m.id), m.id, "id must be A-Z and digits");
        Check(m.tokenKind >= kFirstMissionToken && m.tokenKind <= kLastMissionToken, m.id, "unknown token kind");
        Check(m.tokenCount > 0, m.id, "token count must be positive");
        Check(m.rewardKind >= 0 && m.rewardKind < kRewardKinds, m.id, "unknown reward kind");
        Check(m.rewardAmount > 0, m.id, "reward must be positive");
    }
    for (const ChallengeGoal& c : challenges_) {
        Check(IsPlainId(c.id), c.id, "id must be A-Z and digits");
        Check(!c.word.empty(), c.id, "empty word");
        for (char letter : c.word) Check(letter >= 'A' && letter <= 'Z', c.id, "word must be letters A-Z");
        Check(c.rewardKind >= 0 && c.rewardKind < kRewardKinds, c.id, "unknown reward kind");
        // With an exclusive maximum, equal bounds would leave no amount to draw.
        Check(c.rewardMin > 0 && c.rewardMax > c.rewardMin, c.id, "reward range must be 0 < min < max");
    }
}

// Delegates, so the built-in lists go through the same checks.
GoalCatalogue::GoalCatalogue(const Clock& clock) : GoalCatalogue(clock, BuiltInMissions(), BuiltInChallenges()) {}

long long GoalCatalogue::DayNumber() const {
    // Floor gives whole UTC days since 1970 and rounds down before that too, where a plain cast
    // would round towards zero.
    auto days = std::chrono::floor<std::chrono::days>(clock_.Now());
    return days.time_since_epoch().count();
}

std::string GoalCatalogue::DateText() const {
    std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(clock_.Now())};
    // Four digits of year and two each of month and day, as in 20250307, fit with the closing NUL.
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

namespace {
size_t PickIndex(long long day, size_t count) {
    // The count is made signed so that a negative day is not converted to a huge unsigned number.
    // Day 20000 with 14 missions gives 8, which is M09; day -1 gives -1, then 13, the last entry.
    // The count must not be zero, so callers return early on an empty list.
    long long index = day % static_cast<long long>(count);
    return static_cast<size_t>(index < 0 ? index + static_cast<long long>(count) : index);
}
}  // namespace

std::string GoalCatalogue::MissionRecord() const {
    if (missions_.empty()) return "null";
    const MissionGoal& m = missions_[PickIndex(DayNumber(), missions_.size())];
    return DateText() + ";" + m.id + ";" + std::to_string(m.tokenKind) + ";" + std::to_string(m.tokenCount) + ";" +
           std::to_string(m.rewardKind) + ";" + std::to_string(m.rewardAmount);
}

std::string GoalCatalogue::ChallengeRecord() const {
    if (challenges_.empty()) return "null";
    // The challenge uses its own list size, so it cycles apart from the missions: with 14 and 10
    // entries the same pair returns after 70 days.
    const ChallengeGoal& c = challenges_[PickIndex(DayNumber(), challenges_.size())];
    return DateText() + ";" + c.id + ";" + c.word + ";" + std::to_string(c.rewardKind) + ";" + std::to_string(c.rewardMin) +
           "," + std::to_string(c.rewardMax);
}

}  // namespace score_server
