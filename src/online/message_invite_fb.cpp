/*
 * Fills the invitation box with localised texts, sends the invitation through the request dialog
 * and turns the outcome into coins. The payout comes by callback, which is static and so does not
 * depend on the box, closed right after the request is opened.
 */
#include "online/message_invite_fb.h"

#include <algorithm>

#include "flow/local_text.h"
#include "online/message_request_dialog.h"
#include "online/social_box.h"

void MessageInviteFB::StartShowMessage() {
    SetLocalText(textTitle.get(), AllLanguages::menuInvite);
    SetLocalText(textNote.get(), AllLanguages::menuNoteInvite, AllLanguages::listFontLangB);
    SetLocalText(textButton.get(), AllLanguages::menuButtonInvite);
}

void MessageInviteFB::ButtonInviteClick() {
    MessageRequestDialog::AppRequest({LocalText(AllLanguages::menuMessageInvite), LocalText(AllLanguages::menuTitleInvite), {}, 100},
                                     &MessageInviteFB::RewardInviteFB);
    ButtonCloseClick();
}

void MessageInviteFB::ButtonCloseClick() {
    CloseSocialBox(object());
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageInviteFB::RewardInviteFB(const engine::SocialResult& result) {
    if (!result.error.empty() || result.cancelled) return;
    const std::string to = engine::jsonText(engine::parseJson(result.rawText), "to");
    if (to.empty()) return;
    // Names are separated by commas, so two commas mean three friends. With 10 coins each and 25
    // left for the day, 30 is cut to 25.
    const long long invited = std::count(to.begin(), to.end(), ',') + 1;
    const long long reward = std::min<long long>(invited * Modules::coinBonusInvite, std::max(Modules::coinMaxInvite, 0));
    if (reward <= 0) return;
    Modules::totalCoin += static_cast<int>(reward);
    Modules::SaveCoin();
    Modules::coinMaxInvite -= static_cast<int>(reward);
    Modules::SaveCheckInviteFB();
}
