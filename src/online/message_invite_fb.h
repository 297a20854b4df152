#pragma once
#include "platform/core/component.h"
#include "platform/services/social_network.h"
#include "state/modules.h"

// The box that offers coins for inviting friends, up to what is left of the day's invitation coins.
class MessageInviteFB : public engine::Cloneable<MessageInviteFB> {
public:
    TextHandle textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonInviteClick();
    void ButtonCloseClick();
    // Pays coinBonusInvite per invited friend, at most coinMaxInvite, and lowers what is left.
    static void RewardInviteFB(const engine::SocialResult& result);
};
