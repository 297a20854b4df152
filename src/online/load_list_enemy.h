#pragma once
#include <cstdint>
#include <vector>

#include "online/ranking_rows.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

class FacebookController;
class FriendScoreExchange;

// The rivals of the next run: the scores just above the player's best, from the country ranking
// or from the social-network friends. Sits on the resource holder; the run reset calls CallStart.
class LoadListEnemy : public engine::Cloneable<LoadListEnemy> {
public:
    LoadListEnemy() = default;
    LoadListEnemy(const LoadListEnemy& o) : Cloneable(o) {}

    engine::Handle<FacebookController> fbController;
    bool statusPost = false;

    // Empties the rival lists and starts filling them; returns at once.
    void CallStart();
    // One post-score exchange that sets statusPost.
    void PostScore();

private:
    // Keeps the country rows the player has not beaten yet, in the server's order.
    static void AddCountryRivals(const std::vector<NumberedRankingRow>& rows);
    void PostScoreWorld();
    void PostScoreFBNew();
    void GetScoreFBNew();
    FriendScoreExchange* FriendScores();

    std::uint64_t rivalFetch_ = 0;
};
