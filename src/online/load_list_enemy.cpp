/*
 * Refills the three rival lists in Modules, from the country ranking when countryEnemy is 1 and
 * from the friends' scores otherwise. The country path posts the score, polls statusPost and then
 * fetches the rows. The friends path runs two polling chains, one waiting for a log-in to post and
 * one waiting for isPostDone to fetch.
 */
#include "online/load_list_enemy.h"

#include <utility>

#include "online/friend_score_exchange.h"
#include "online/score_server_client.h"
#include "state/modules.h"

namespace {
// CallStart cancels pending calls by these names, so they must match the names given to callAfter
// exactly.
const char* const kChecks[] = {"PostScoreWorld", "PostScoreFBNew", "GetScoreFBNew"};
}

void LoadListEnemy::CallStart() {
    statusPost = false;
    Modules::fbAvatarEnemy = {};
    Modules::fbNameEnemy = {};
    Modules::fbHighScore = {};
    // A reset while the previous one is still at work would otherwise leave two check chains and
    // two fetches appending to the same fresh lists.
    for (const char* check : kChecks) cancelCall(check);
    // The exchange zeroes the stored id, 0 meaning that there is no fetch to stop.
    if (rivalFetch_) stopRoutine(std::exchange(rivalFetch_, 0));

    if (Modules::countryEnemy == 1) {
        PostScore();
        callAfter("PostScoreWorld", 0, [this] { PostScoreWorld(); });
        return;
    }
    if (FriendScoreExchange* friends = FriendScores()) {
        // Cleared before the chains are scheduled, so a flag left from an earlier exchange cannot
        // start the fetch too early.
        friends->isPostDone = false;
        friends->isGetDone = false;
        friends->getEnemy = true;
    }
    callAfter("PostScoreFBNew", 0, [this] { PostScoreFBNew(); });
    callAfter("GetScoreFBNew", 0, [this] { GetScoreFBNew(); });
}

void LoadListEnemy::PostScore() { startRoutine(ScoreServerClient::PostScore(statusPost)); }

void LoadListEnemy::PostScoreWorld() {
    if (!statusPost) {
        // Rescheduled under the same name, which lets CallStart cancel the chain at whatever step
        // it has reached.
        callAfter("PostScoreWorld", 1.0f, [this] { PostScoreWorld(); });
        return;
    }
    rivalFetch_ = startRoutine(ScoreServerClient::GetScoreCountry(&LoadListEnemy::AddCountryRivals));
}

void LoadListEnemy::AddCountryRivals(const std::vector<NumberedRankingRow>& rows) {
    for (const auto& [line, row] : rows) {
        std::optional<int> score = ParseRankingScore(row.score);
        // Unreadable scores are skipped and ties kept: with a total of 1000, rows at 1000 and 1500
        // stay and 999 is dropped.
        if (!score || Modules::totalScore > static_cast<float>(*score)) continue;
        Modules::fbNameEnemy.push_back(row.name);
        Modules::fbHighScore.push_back(static_cast<float>(*score));
        Modules::fbAvatarEnemy.push_back(row.avatar);
    }
}

void LoadListEnemy::PostScoreFBNew() {
    FriendScoreExchange* friends = FriendScores();
    if (friends && friends->IsLoggedIn()) {
        // Passing true has the stored score checked first; isPostDone, which GetScoreFBNew waits
        // for, comes only after the post that follows.
        friends->PostScore(true);
        return;
    }
    callAfter("PostScoreFBNew", 1.0f, [this] { PostScoreFBNew(); });
}

void LoadListEnemy::GetScoreFBNew() {
    FriendScoreExchange* friends = FriendScores();
    if (friends && friends->isPostDone) {
        friends->GetScores();
        // Using up the flag ties one fetch to one post.
        friends->isPostDone = false;
        return;
    }
    callAfter("GetScoreFBNew", 1.0f, [this] { GetScoreFBNew(); });
}

FriendScoreExchange* LoadListEnemy::FriendScores() {
    // The lookup repeats while the handle is empty, so a controller registered later is still
    // found. Callers treat a null result as not ready yet.
    if (!fbController) fbController = Modules::facebookController;
    // The controller is known here only by the part it plays for the rival list.
    return dynamic_cast<FriendScoreExchange*>(fbController.raw());
}
