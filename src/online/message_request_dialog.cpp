/*
 * Collects the names to invite and sends them as one app request, whose outcome goes to the
 * caller's callback. AppRequest finds the dialog through the social controller, Open fills it, and
 * ButtonSendClick sends the request. While sending_ is set a second press does nothing. A refusal
 * clears it and leaves the dialog open for another try; success and cancel both end in Finish.
 */
#include "flow/local_text.h"
#include "online/message_request_dialog.h"

#include "online/facebook_controller.h"
#include "online/social_box.h"
#include "online/social_texts.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_input.h"

namespace {

// Cuts at commas, strips spaces and drops empty pieces: "a, ,b " gives a and b. A name typed twice
// is kept twice.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        // The end of the text acts as a last comma; start then becomes size + 1, which ends the
        // loop.
        if (comma == std::string::npos) comma = text.size();
        std::string name = text.substr(start, comma - start);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty()) names.push_back(name);
        start = comma + 1;
    }
    return names;
}

}  // namespace

void MessageRequestDialog::AppRequest(const engine::AppRequestContent& content, engine::SocialCallback callback) {
    FacebookController* controller = FacebookController::Find();
    MessageRequestDialog* dialog = controller ? controller->requestDialog.get() : nullptr;
    if (!dialog) {
        engine::logLine("No app-request dialog");
        // Answered here too, so the caller gets a result even when no dialog could open.
        if (callback) callback(Cancelled());
        return;
    }
    dialog->Open(content, std::move(callback));
}

void MessageRequestDialog::Open(const engine::AppRequestContent& content, engine::SocialCallback callback) {
    Begin(std::move(callback));
    content_ = content;
    if (auto* t = textTitle.get()) t->text = content.title;
    if (auto* t = textMessage.get()) t->text = content.message;
    if (auto* t = textNote.get()) t->text = LocalText(social_texts::kRequestNote);
    if (auto* t = textStatus.get()) t->text.clear();
    if (auto* input = inputNames.get()) input->setText({});
    OpenSocialBox(object());
}

void MessageRequestDialog::ButtonSendClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::SocialNetwork* network = engine::services().social;
    if (sending_ || !network) return;
    // The press is not kept for later: after logging in the player has to press send again.
    if (!network->isLoggedIn()) {
        if (auto* t = textStatus.get()) t->text = LocalText(social_texts::kLoginFirst);
        if (FacebookController* controller = FacebookController::Find()) controller->FBlogin();
        return;
    }
    // The names go into a copy, so content_ stays as the caller gave it and each try reads the
    // field afresh.
    engine::AppRequestContent request = content_;
    request.recipients = SplitNames(inputNames ? inputNames->text() : std::string());
    if (request.recipients.empty()) {
        if (auto* t = textStatus.get()) t->text = LocalText(social_texts::kRequestNote);
        return;
    }
    sending_ = true;
    if (auto* t = textStatus.get()) t->text = LocalText(social_texts::kWorking);
    engine::Handle<MessageRequestDialog> self(this);
    network->appRequest(request, [self](const engine::SocialResult& result) {
        // The dialog may be gone when the network answers; the handle then tests false.
        if (!self) return;
        self->sending_ = false;
        // A refused request (an unknown name, say) lets the player mend it.
        if (!result.error.empty()) {
            if (auto* t = self->textStatus.get()) t->text = result.error;
            return;
        }
        self->Finish(result);
        CloseSocialBox(self->object());
    });
}

void MessageRequestDialog::LoggedIn() {
    // During a request the status line shows the working text, which a log-in must not wipe.
    if (auto* t = textStatus.get(); t && !sending_) t->text.clear();
}

void MessageRequestDialog::ButtonCancelClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Finish(Cancelled());
    CloseSocialBox(object());
}
