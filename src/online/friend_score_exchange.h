#pragma once

// What the in-run rival list asks of the social-network controller (FacebookController derives
// from it): one friends' score exchange, tied to its caller by flags the caller clears and polls.
class FriendScoreExchange {
public:
    virtual ~FriendScoreExchange() = default;

    bool isPostDone = false;  // the player's score post has been answered
    bool isGetDone = false;   // a friends list has been built
    bool getEnemy = true;     // the next friends fetch also fills the rival lists

    virtual bool IsLoggedIn() const = 0;
    virtual void PostScore(bool check) = 0;
    virtual void GetScores() = 0;
};
