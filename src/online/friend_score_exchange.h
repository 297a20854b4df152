#pragma once
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
}

// What the in-run rival list and the rankings page ask of the social-network controller
// (FacebookController derives from it): one friends' score exchange, tied to its caller by flags
// the caller clears and polls, and the friends list it builds for the rankings page.
class FriendScoreExchange {
public:
    virtual ~FriendScoreExchange() = default;

    bool isPostDone = false;  // the player's score post has been answered
    bool isGetDone = false;   // a friends list has been built
    bool getEnemy = true;     // the next friends fetch also fills the rival lists
    // The friends list last built (with BuildRankingList from PageAchievement::listTempFriend);
    // the rankings page takes it into its friends tab and destroys it when it opens again.
    engine::Handle<engine::SceneObject> panelGetInfo;

    virtual bool IsLoggedIn() const = 0;
    virtual void PostScore(bool check) = 0;
    virtual void GetScores() = 0;
    virtual void FBlogin() = 0;
};
