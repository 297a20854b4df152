/*
 * Loads a picture and puts it on the high-score panel.
 */
#include "world/rival_avatar.h"

#include "online/avatar_loader.h"
#include "platform/ui/ui_image.h"
#include "state/modules.h"

engine::Routine LoadRivalAvatar(std::string url) {
    co_await LoadAvatarPicture(std::move(url), [](AvatarTexture texture) {
        // The panel is looked up when the picture arrives, not before, since it may have changed
        // during the download.
        engine::SceneObject* panel = Modules::panelHighScoreNow.get();
        engine::SceneObject* avatarObj = panel ? Modules::GetChildGameObject(panel, "Avatar") : nullptr;
        auto* avatar = avatarObj ? avatarObj->get<engine::UiImage>() : nullptr;
        if (avatar && texture) avatar->sprite = MakeAvatarSprite(*texture);
    });
}
