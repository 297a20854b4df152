/*
 * Holds a share's content while the player decides, then either posts it through the social
 * service or ends the share as cancelled. ShareLink finds the scene's dialog and hands over to
 * Open, which fills the box. Post sends the content kept by Open, and Cancel finishes without
 * sending. sending_ marks a post under way and blocks a second press.
 */
#include "flow/local_text.h"
#include "online/message_share_dialog.h"

#include "online/facebook_controller.h"
#include "online/social_box.h"
#include "online/social_texts.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/ui/ui_text.h"

void MessageShareDialog::ShareLink(const engine::ShareLinkContent& content, engine::SocialCallback callback) {
    FacebookController* controller = FacebookController::Find();
    MessageShareDialog* dialog = controller ? controller->shareDialog.get() : nullptr;
    // The callback still runs when there is no dialog, so the caller is not left waiting.
    if (!dialog) {
        engine::logLine("No share dialog");
        if (callback) callback(Cancelled());
        return;
    }
    dialog->Open(content, std::move(callback));
}

void MessageShareDialog::Open(const engine::ShareLinkContent& content, engine::SocialCallback callback) {
    Begin(std::move(callback));
    content_ = content;
    if (auto* t = textTitle.get()) t->text = LocalText(social_texts::kShareTitle);
    if (auto* t = textLink.get()) t->text = content.contentUrl;
    if (auto* t = textDescription.get()) t->text = content.description;
    if (auto* t = textStatus.get()) t->text.clear();
    OpenSocialBox(object());
}

void MessageShareDialog::ButtonPostClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::SocialNetwork* network = engine::services().social;
    FacebookController* controller = FacebookController::Find();
    if (sending_ || !network) return;
    // Asking for a login sends nothing and leaves the dialog open; the player presses Post again
    // once logged in.
    if (!network->isLoggedIn()) {
        if (auto* t = textStatus.get()) t->text = LocalText(social_texts::kLoginFirst);
        if (controller) controller->FBlogin();
        return;
    }
    sending_ = true;
    if (auto* t = textStatus.get()) t->text = LocalText(social_texts::kWorking);
    // The reply may come after the dialog is gone, so the lambda holds a handle and checks it
    // before use.
    engine::Handle<MessageShareDialog> self(this);
    network->shareLink(content_, [self](const engine::SocialResult& result) {
        if (!self) return;
        if (!result.error.empty()) engine::logLine("Share " + result.error);
        self->Finish(result);
        CloseSocialBox(self->object());
    });
}

void MessageShareDialog::LoggedIn() {
    // While a post is under way its working text stays.
    if (auto* t = textStatus.get(); t && !sending_) t->text.clear();
}

void MessageShareDialog::ButtonCancelClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Finish(Cancelled());
    CloseSocialBox(object());
}
