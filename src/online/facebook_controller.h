#pragma once
#include <string>
#include <vector>

#include "online/friend_score_exchange.h"
#include "platform/core/component.h"
#include "platform/services/social_network.h"
#include "state/modules.h"

class MessageLoginFB;
class MessageShareDialog;
class MessageRequestDialog;

// One friend's entry of a scores reply.
struct FriendScoreEntry {
    int score = 0;
    std::string name;
    std::string id;
};

// The game's side of the social network: log-in (with its one-time coin bonus), the player's
// name and picture, the friends' score exchange behind the friends ranking and the in-run rivals.
// Lives on a scene object kept across scene loads, registered in Modules::facebookController.
// facebook_controller.cpp holds start-up and log-in, facebook_controller_scores.cpp the score
// exchange and the friends list.
class FacebookController : public engine::Cloneable<FacebookController>, public FriendScoreExchange {
public:
    static constexpr const char* kReadPermissions[] = {"user_friends", "public_profile", "email"};
    static constexpr const char* kPublishPermission = "publish_actions";

    ObjectHandle panelListFriend;  // list template: "Content" holding the row "Item"
    bool checkScore = true;
    int oldScore = 0;
    bool postNewScore = true;
    std::vector<FriendScoreEntry> scoresList;
    // The game's own boxes for the network's screens: log-in (a name and a picture), share, app request.
    engine::Handle<MessageLoginFB> loginBox;
    engine::Handle<MessageShareDialog> shareDialog;
    engine::Handle<MessageRequestDialog> requestDialog;

    static FacebookController* Find();

    void onCreate() override;

    bool IsLoggedIn() const override;
    void FBlogin() override;
    void PostScore(bool check) override;
    void GetScores() override;
    void SetInit();
    void DealWithFBMenus(bool isLoggedIn);

    void LoginReadCallback(const engine::SocialResult& result);
    void LoginPublishCallback(const engine::SocialResult& result);
    void DisplayUsername(const engine::SocialResult& result);
    void DisplayProfilePic(const engine::SocialResult& result);
    void OnPostScore(const engine::SocialResult& result);
    void OnGetScore(const engine::SocialResult& result);
    static std::vector<FriendScoreEntry> DeserializeScores(const std::string& response);
    static std::string GetPictureURL(const std::string& facebookID, int width = 0, int height = 0,
                                     const std::string& type = "");

private:
    static engine::SocialNetwork* Network();
    void AddFriendRow(engine::SceneObject& row, size_t position, const FriendScoreEntry& entry);
};
