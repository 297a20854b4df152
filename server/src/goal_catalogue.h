#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"

namespace score_server {

// Pickup kinds a mission may ask for, by their value in the game's pickup list: the
// ordinary collectables from coin (0) to hoverbike (11).
inline constexpr int kFirstMissionToken = 0;
inline constexpr int kLastMissionToken = 11;
// Reward kinds the game pays: coins, keys, hoverboards, head starts, score boosters.
inline constexpr int kRewardKinds = 5;

struct MissionGoal {
    std::string id;
    int tokenKind = 0;
    int tokenCount = 0;
    int rewardKind = 0;
    int rewardAmount = 0;
};

struct ChallengeGoal {
    std::string id;
    std::string word;  // upper-case A-Z: the game has a letter token for each
    int rewardKind = 0;
    int rewardMin = 0;  // the game draws from [min, max)
    int rewardMax = 0;
};

// The daily missions and challenges. Each UTC day offers one of each, in catalogue order.
class GoalCatalogue {
public:
    // Throws std::invalid_argument when an entry is one the game cannot show or pay.
    GoalCatalogue(const Clock& clock, std::vector<MissionGoal> missions, std::vector<ChallengeGoal> challenges);
    // The built-in catalogue.
    explicit GoalCatalogue(const Clock& clock);

    // "<yyyymmdd>;<id>;<token kind>;<count>;<reward kind>;<amount>", or "null" when empty.
    std::string MissionRecord() const;
    // "<yyyymmdd>;<id>;<word>;<reward kind>;<min>,<max>", or "null" when empty.
    std::string ChallengeRecord() const;

private:
    long long DayNumber() const;
    std::string DateText() const;

    const Clock& clock_;
    std::vector<MissionGoal> missions_;
    std::vector<ChallengeGoal> challenges_;
};

}  // namespace score_server
