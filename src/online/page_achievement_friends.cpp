/*
 * Fills the friends tab through the FriendScoreExchange side of the social-network controller.
 * StartFriendsTab clears the exchange's flags and its earlier list, then starts three steps that
 * hand over by polling: posting waits for a login, asking for scores waits for isPostDone, and
 * placing the list waits for isGetDone. A step whose condition is not met looks again a second
 * later, so the player can log in while the page is open and the rest follows.
 */
#include "online/page_achievement.h"

#include "online/friend_score_exchange.h"
#include "online/text_loading.h"
#include "platform/log.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {
void Show(const ObjectHandle& obj, bool on) {
    if (engine::SceneObject* o = obj.get()) o->setShown(on);
}
}  // namespace

FriendScoreExchange* PageAchievement::Friends() {
    // Looked up again while the handle is empty, so a controller set later is still found. The
    // cast gives null for a controller without this interface, so callers test the result.
    if (!fbController) fbController = Modules::facebookController;
    // The controller is known here only by the part it plays for the friends tab.
    return dynamic_cast<FriendScoreExchange*>(fbController.raw());
}

void PageAchievement::StartFriendsTab() {
    FriendScoreExchange* friends = Friends();
    if (friends) {
        friends->isPostDone = false;
        friends->isGetDone = false;
        friends->getEnemy = false;
        // A list left from an earlier opening would otherwise stay under the tab beside the new
        // one.
        if (engine::SceneObject* old = friends->panelGetInfo.get()) old->destroy();
        friends->panelGetInfo = nullptr;
    }
    const bool loggedIn = friends && friends->IsLoggedIn();
    Show(panelFBLogin, !loggedIn);
    Show(panelLoadingA, loggedIn);
    if (loggedIn)
        if (auto* text = panelLoadingA ? panelLoadingA->get<TextLoading>() : nullptr) text->CallStart();
    callAfter("PostScoreFacebook", 0, [this] { PostScoreFacebook(); });
    callAfter("GetScoreFacebook", 0, [this] { GetScoreFacebook(); });
    callEvery("GetBoardScoreFacebook", 0, 1.0f, [this] { GetBoardScoreFacebook(); });
}

void PageAchievement::PostScoreFacebook() {
    FriendScoreExchange* friends = Friends();
    if (!friends || !friends->IsLoggedIn()) {
        callAfter("PostScoreFacebook", 1.0f, [this] { PostScoreFacebook(); });
        return;
    }
    if (engine::UiImage* avatar = fbAvatar.get(); avatar && Modules::fbMyAvatar) avatar->sprite = Modules::fbMyAvatar;
    if (engine::UiText* name = fbName.get()) name->text = Modules::fbName;
    if (engine::UiText* index = fbIndex.get()) index->text = "1";
    friends->PostScore(true);
}

void PageAchievement::GetScoreFacebook() {
    FriendScoreExchange* friends = Friends();
    if (!friends || !friends->isPostDone) {
        callAfter("GetScoreFacebook", 1.0f, [this] { GetScoreFacebook(); });
        return;
    }
    friends->GetScores();
    friends->isPostDone = false;
}

void PageAchievement::GetBoardScoreFacebook() {
    FriendScoreExchange* friends = Friends();
    if (!friends || !friends->isGetDone) return;
    ShowFriendsList(friends->panelGetInfo.get());
    // Cleared so that the one-second poll places a fetched list only once.
    friends->isGetDone = false;
}

void PageAchievement::ShowFriendsList(engine::SceneObject* list) {
    if (list) {
        list->setParent(parentListFriend.get(), false);
        // The point is local to the parent, so it is set after the list has moved there.
        list->setLocalPosition(pointListFriend);
    }
    Show(panelFBLogin, false);
    Show(panelLoadingA, false);
}

void PageAchievement::ButtonLoginFacebook() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (FriendScoreExchange* friends = Friends())
        friends->FBlogin();
    else
        engine::logLine("no social network to log in to");
}
