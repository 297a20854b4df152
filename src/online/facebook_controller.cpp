/*
 * Starts the social network, logs the player in and copies the player's id, name and picture into
 * Modules. Start-up and log-in both end in DealWithFBMenus, which sends the profile requests;
 * their replies arrive later in DisplayUsername and DisplayProfilePic. Callbacks that need the
 * controller hold a Handle and test it first, because the controller may be gone by the time a
 * reply comes.
 */
#include "online/facebook_controller.h"

#include "online/avatar_loader.h"
#include "online/message_login_fb.h"
#include "online/message_request_dialog.h"
#include "online/message_share_dialog.h"
#include "online/page_achievement.h"
#include "platform/ui/ui_text.h"
#include "state/find_all.h"
#include "platform/core/scene_object.h"
#include "platform/log.h"
#include "platform/platform_services.h"

engine::SocialNetwork* FacebookController::Network() { return engine::services().social; }

FacebookController* FacebookController::Find() { return Modules::facebookController.get(); }

void FacebookController::onCreate() {
    // Keeping the object and registering it come before the network test, so Find returns the
    // controller even on a platform without a social network.
    object()->keepAcrossSceneLoads();
    Modules::facebookController = this;
    engine::SocialNetwork* network = Network();
    if (!network) {
        engine::logLine("No social network on this platform");
        return;
    }
    // A network that is already initialised must not go through init again; both paths end in
    // activateApp followed by SetInit.
    if (network->isInitialized()) {
        network->activateApp();
        SetInit();
        return;
    }
    engine::Handle<FacebookController> self(this);
    network->init([self] {
        // Fetched again rather than captured, since this runs later and the service may have
        // changed by then.
        engine::SocialNetwork* n = Network();
        if (!self || !n) return;
        n->activateApp();
        self->SetInit();
    });
}

bool FacebookController::IsLoggedIn() const {
    engine::SocialNetwork* network = Network();
    return network && network->isLoggedIn();
}

// Picks up a session that is already open; with nobody logged in, DealWithFBMenus returns at once.
void FacebookController::SetInit() { DealWithFBMenus(IsLoggedIn()); }

// The name and picture requests are independent, so one can fail without losing the other. The id
// is stored at once, without waiting for either reply.
void FacebookController::DealWithFBMenus(bool isLoggedIn) {
    engine::SocialNetwork* network = Network();
    if (!isLoggedIn || !network) return;
    engine::Handle<FacebookController> self(this);
    network->graphRequest("/me?fields=first_name", "GET", {}, [self](const engine::SocialResult& r) {
        if (self) self->DisplayUsername(r);
    });
    network->graphRequest("/me/picture?type=square&height=128&width=128", "GET", {},
                          [self](const engine::SocialResult& r) {
                              if (self) self->DisplayProfilePic(r);
                          });
    Modules::fbID = network->userId();
}

void FacebookController::FBlogin() {
    engine::SocialNetwork* network = Network();
    if (!network) return;
    // The network's own log-in screen is the game's box: a name and a picture first.
    if (!network->hasAccount()) {
        // Without an account this call only opens the box; permissions are requested by a call
        // made once hasAccount is true.
        if (MessageLoginFB* box = loginBox.get()) box->StartShowMessage();
        return;
    }
    engine::Handle<FacebookController> self(this);
    network->logInWithReadPermissions({std::begin(kReadPermissions), std::end(kReadPermissions)},
                                      [self](const engine::SocialResult& r) {
                                          if (self) self->LoginReadCallback(r);
                                      });
}

void FacebookController::LoginReadCallback(const engine::SocialResult& result) {
    engine::SocialNetwork* network = Network();
    // The box gets the result before the error test, so it hears of failures as well.
    if (MessageLoginFB* box = loginBox.get()) box->LoginFinished(result);
    if (!result.error.empty() || !network) {
        engine::logLine(result.error.empty() ? "No social network" : result.error);
        return;
    }
    // A reply without an error is not yet a log-in: the network's own state decides whether the
    // dialogs, the publish request and the bonus follow.
    const bool loggedIn = network->isLoggedIn();
    if (loggedIn) {
        engine::logLine("FB is logged in");
        if (MessageShareDialog* dialog = shareDialog.get()) dialog->LoggedIn();
        if (MessageRequestDialog* dialog = requestDialog.get()) dialog->LoggedIn();
        engine::Handle<FacebookController> self(this);
        // The bonus and the profile requests below do not wait for this second answer.
        network->logInWithPublishPermissions({kPublishPermission}, [self](const engine::SocialResult& r) {
            if (self) self->LoginPublishCallback(r);
        });
        // Only the exact text "No" pays, and the flag then turns to "Yes": 500 coins become 10500
        // at the first log-in and stay untouched at the next.
        if (Modules::bonusFacebook == "No") {
            Modules::totalCoin += 10000;
            Modules::SaveCoin();
            Modules::bonusFacebook = "Yes";
            Modules::SaveBonusFacebook();
            // The log-in is made from the rankings page's friends tab: its coin total shows the bonus.
            for (PageAchievement* page : FindAll<PageAchievement>(Modules::containAchievement.get()))
                if (engine::UiText* coins = page->textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
        }
    } else {
        engine::logLine("FB is not logged in");
    }
    DealWithFBMenus(loggedIn);
}

void FacebookController::LoginPublishCallback(const engine::SocialResult&) {}

void FacebookController::DisplayUsername(const engine::SocialResult& result) {
    if (!result.error.empty()) {
        engine::logLine(result.error);
        return;
    }
    // The current name is passed as the fallback, so a reply lacking first_name does not blank it.
    Modules::fbName = engine::jsonText(result.data, "first_name", Modules::fbName);
}

void FacebookController::DisplayProfilePic(const engine::SocialResult& result) {
    if (!result.error.empty()) {
        engine::logLine(result.error);
        return;
    }
    engine::SocialNetwork* network = Network();
    // A reply may carry neither an error nor a texture; the previous avatar and link then stay.
    if (!result.texture || !network) return;
    Modules::fbMyAvatar = MakeAvatarSprite(*result.texture, "MyAvatar");
    Modules::fbLinkAvatar = network->publicPictureUrl(network->userId());
    engine::logLine(Modules::fbLinkAvatar);
}
