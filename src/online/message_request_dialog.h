#pragma once
#include "online/social_dialog.h"
#include "platform/core/component.h"
#include "platform/services/social_network.h"
#include "state/modules.h"

namespace engine {
class UiTextInput;
}

// The social network's app-request screen, drawn by the game: the player names the players to
// invite (inviting makes them friends on the local network). A refused name keeps the dialog open
// with the reason; the result, or a cancelled one, goes to the caller's callback.
class MessageRequestDialog : public engine::Cloneable<MessageRequestDialog>, public SocialDialog {
public:
    TextHandle textTitle, textMessage, textNote, textStatus;
    engine::Handle<engine::UiTextInput> inputNames;

    // Opens the dialog of the social controller; without one the request ends cancelled.
    static void AppRequest(const engine::AppRequestContent& content, engine::SocialCallback callback);

    void Open(const engine::AppRequestContent& content, engine::SocialCallback callback);
    void ButtonSendClick();
    void ButtonCancelClick();
    void LoggedIn() override;

private:
    engine::AppRequestContent content_;
};
