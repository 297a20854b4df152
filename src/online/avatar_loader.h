#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/services/image_codec.h"
#include "platform/ui/sprite.h"

namespace engine {
class UiImage;
}

using AvatarTexture = std::shared_ptr<const engine::Image>;
using AvatarSpriteRef = std::shared_ptr<const engine::Sprite>;

// Side of the largest part of a downloaded picture that an avatar shows.
inline constexpr int kAvatarMaxSide = 128;

// A sprite of the texture's lower-left corner, at most 128 x 128 pixels; none for an empty picture.
AvatarSpriteRef MakeAvatarSprite(const engine::Image& texture, std::string name = "Avatar");

// Loads the picture an avatar address links to ("Null" means none). `onPicture` runs only when a
// picture arrived without error; otherwise the caller's default picture stays.
engine::Routine LoadAvatarPicture(std::string url, std::function<void(AvatarTexture texture)> onPicture);

// The ranking rows' loader: when the picture arrives and the row's picture element still exists,
// keeps the texture in the owner's list at `index` and shows its avatar sprite on the element.
// `textures` belongs to the owning component, whose routines end with it.
engine::Routine LoadAvatar(std::string url, int index, std::vector<AvatarTexture>& textures,
                           engine::Handle<engine::UiImage> avatar);
