#pragma once
#include "online/social_dialog.h"
#include "platform/core/component.h"
#include "platform/services/social_network.h"
#include "state/modules.h"

// The social network's share screen, drawn by the game: shows what will be posted and posts it
// once the player agrees. Its result, or a cancelled one, goes to the caller's callback.
class MessageShareDialog : public engine::Cloneable<MessageShareDialog>, public SocialDialog {
public:
    TextHandle textTitle, textLink, textDescription, textStatus;

    // Opens the dialog of the social controller; without one the share ends cancelled.
    static void ShareLink(const engine::ShareLinkContent& content, engine::SocialCallback callback);

    void Open(const engine::ShareLinkContent& content, engine::SocialCallback callback);
    void ButtonPostClick();
    void ButtonCancelClick();
    void LoggedIn() override;

private:
    engine::ShareLinkContent content_;
};
