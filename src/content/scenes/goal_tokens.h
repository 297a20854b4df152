#pragma once
#include <vector>

#include "platform/core/runtime.h"
#include "state/mission_lists.h"

namespace content {

// The mission and challenge catalogues: one token per pickup kind a mission can ask for (coin to
// hoverbike) and one letter token per letter a challenge word can hold. The token templates are kept
// across scene loads, since the pickups of the game scene copy them.
struct GoalTokens {
    std::vector<ListMissionsClass> missions;
    std::vector<ListChallengeClass> challenge;
};
GoalTokens BuildGoalTokens(engine::Runtime& rt);

}  // namespace content
