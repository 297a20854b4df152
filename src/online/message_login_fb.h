#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/social_network.h"
#include "state/modules.h"

namespace engine {
class UiImage;
class UiTextInput;
}

// The social network's log-in screen, drawn by the game: the player types a name and picks one
// of the network's pictures; the controller then logs in as that account. A refused name (taken
// by someone else) keeps the box open with the reason.
class MessageLoginFB : public engine::Cloneable<MessageLoginFB> {
public:
    TextHandle textTitle, textNote, textButton, textStatus;
    engine::Handle<engine::UiTextInput> inputName;
    std::vector<engine::Handle<engine::UiImage>> pictures;  // one per picture choice
    ObjectHandle selection;                                   // the ring around the chosen picture
    int picture = 0;

    void StartShowMessage();
    void ButtonPictureClick(int index);
    void ButtonLoginClick();
    void ButtonCloseClick();
    // The controller's log-in ended: close on success, show the reason otherwise.
    void LoginFinished(const engine::SocialResult& result);

private:
    std::vector<std::uint64_t> loads_;
    bool waiting_ = false;
};
