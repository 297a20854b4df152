/*
 * Runs the log-in box: it loads the selectable pictures, takes a name and gives both to the
 * network before the controller logs in. StartShowMessage resets the box and starts the picture
 * loads. ButtonLoginClick sends one attempt and raises waiting_, which blocks further presses
 * until LoginFinished or closing clears it.
 */
#include "flow/local_text.h"
#include "online/message_login_fb.h"

#include "online/avatar_loader.h"
#include "online/facebook_controller.h"
#include "online/social_box.h"
#include "online/social_texts.h"
#include "platform/platform_services.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_input.h"

void MessageLoginFB::StartShowMessage() {
    engine::SocialNetwork* network = engine::services().social;
    waiting_ = false;
    if (auto* t = textTitle.get()) t->text = LocalText(social_texts::kLoginTitle);
    if (auto* t = textNote.get()) t->text = LocalText(social_texts::kLoginNote);
    if (auto* t = textButton.get()) t->text = LocalText(social_texts::kLoginTitle);
    if (auto* t = textStatus.get()) t->text.clear();
    // Loads of an earlier opening are stopped first, so that two sets do not write to the same
    // images.
    for (std::uint64_t id : loads_) stopRoutine(id);
    loads_.clear();
    if (network) {
        // The shorter side sets the limit: with 6 images and 4 choices, only 0 to 3 are loaded.
        for (size_t i = 0; i < pictures.size() && static_cast<int>(i) < network->pictureCount(); ++i) {
            engine::Handle<engine::UiImage> image = pictures[i];
            loads_.push_back(startRoutine(LoadAvatarPicture(network->pictureChoiceUrl(static_cast<int>(i)),
                                                            [image](AvatarTexture texture) {
                                                                // The image is held by handle, so a picture that
                                                                // arrives after its image is gone is dropped.
                                                                if (!image) return;
                                                                image->sprite = MakeAvatarSprite(*texture);
                                                                image->color = engine::Color(1, 1, 1, 1);
                                                            })));
        }
    }
    // Puts the ring back on the picture remembered from the last opening.
    ButtonPictureClick(picture);
    OpenSocialBox(object());
}

void MessageLoginFB::ButtonPictureClick(int index) {
    if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return;
    picture = index;
    engine::UiImage* chosen = pictures[static_cast<size_t>(index)].get();
    if (engine::SceneObject* ring = selection.get(); ring && chosen) {
        ring->setParent(chosen->object(), false);
        ring->setLocalPosition({0, 0, 0});
    }
}

void MessageLoginFB::ButtonLoginClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::SocialNetwork* network = engine::services().social;
    FacebookController* controller = FacebookController::Find();
    if (waiting_ || !network || !controller) return;
    std::string name = inputName ? inputName->text() : std::string();
    // For a name of spaces only, the search gives npos and this erases everything. The next search
    // then gives npos too, and npos + 1 wraps to 0, which erases nothing more from the empty
    // string.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty()) {
        if (auto* t = textStatus.get()) t->text = LocalText(social_texts::kNeedName);
        return;
    }
    waiting_ = true;
    if (auto* t = textStatus.get()) t->text = LocalText(social_texts::kWorking);
    // The account has to be chosen before FBlogin, which takes no arguments and so gets neither
    // name nor picture from here.
    network->chooseAccount(name, picture);
    controller->FBlogin();
}

void MessageLoginFB::ButtonCloseClick() {
    waiting_ = false;
    CloseSocialBox(object());
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageLoginFB::LoginFinished(const engine::SocialResult& result) {
    // An answer that comes after the box was hidden changes nothing.
    if (!object()->shown()) return;
    waiting_ = false;
    if (!result.error.empty()) {
        if (auto* t = textStatus.get()) t->text = result.error;
        return;
    }
    CloseSocialBox(object());
}
