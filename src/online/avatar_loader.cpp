/*
 * Downloads an avatar picture and turns it into a sprite. LoadAvatarPicture polls the request
 * until it is done and hands a shared copy of the picture to a callback; the callback from
 * LoadAvatar stores it in the owner's list and puts the sprite on the row's element. When the
 * download fails, the callback does not run and both stay as they were.
 */
#include "online/avatar_loader.h"

#include <algorithm>
#include <cstring>

#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/services/http_client.h"
#include "platform/ui/ui_image.h"
#include "state/modules.h"

AvatarSpriteRef MakeAvatarSprite(const engine::Image& texture, std::string name) {
    if (!texture.isValid()) return nullptr;
    // Sprites keep their rows from the bottom up, pictures arrive from the top down.
    const size_t rowBytes = static_cast<size_t>(texture.width) * 4;
    std::vector<std::uint8_t> bottomUp(texture.pixels.size());
    // Reverses the order of the rows: in a picture 3 rows high, row 0 goes to row 2, row 1 stays
    // and row 2 goes to row 0. The pixels must hold four bytes each, as rowBytes assumes.
    for (int row = 0; row < texture.height; ++row)
        std::memcpy(bottomUp.data() + static_cast<size_t>(texture.height - 1 - row) * rowBytes,
                    texture.pixels.data() + static_cast<size_t>(row) * rowBytes, rowBytes);
    auto whole = engine::Sprite::fromPixels(std::move(name), std::move(bottomUp), texture.width, texture.height);
    auto sprite = std::make_shared<engine::Sprite>(*whole);
    sprite->rectX = 0;
    sprite->rectY = 0;
    // The picture is cropped, not scaled: one of 300 x 100 shows a part of 128 x 100, while a
    // smaller one shows whole.
    sprite->rectW = std::min(texture.width, kAvatarMaxSide);
    sprite->rectH = std::min(texture.height, kAvatarMaxSide);
    return sprite;
}

// Takes its parameters by value, because the routine is suspended while it waits and references to
// a caller's temporaries could be dead when it resumes.
engine::Routine LoadAvatarPicture(std::string url, std::function<void(AvatarTexture texture)> onPicture) {
    // "Null" is the server's word for no picture: nothing to fetch.
    if (url.empty() || url == "Null") co_return;
    engine::HttpClient* http = engine::services().http;
    if (!http) co_return;
    std::shared_ptr<engine::HttpRequest> request = http->get(url);
    while (!request->isDone()) co_await engine::waitSeconds(Modules::requestTime);
    if (!request->error().empty()) {
        engine::logLine("Avatar " + url + " failed: " + request->error());
        co_return;
    }
    const engine::Image& picture = request->image();
    if (picture.empty() || !onPicture) co_return;
    // The picture is copied so that the texture does not depend on how long the request lives.
    onPicture(std::make_shared<const engine::Image>(picture));
}

engine::Routine LoadAvatar(std::string url, int index, std::vector<AvatarTexture>& textures,
                           engine::Handle<engine::UiImage> avatar) {
    std::function<void(AvatarTexture)> show = [index, &textures, avatar](AvatarTexture texture) {
        // The element can disappear during the download, so the handle is checked when the picture
        // arrives, not when the load starts.
        if (!avatar || index < 0) return;
        // Rows can finish in any order: if index 4 arrives first in an empty list, the list grows
        // to 5 and slots 0 to 3 stay null until their own pictures come.
        if (textures.size() <= static_cast<size_t>(index)) textures.resize(static_cast<size_t>(index) + 1);
        textures[static_cast<size_t>(index)] = texture;
        avatar->sprite = MakeAvatarSprite(*texture);
    };
    // Named, not written inside the co_await: g++ 12 destroys a capturing lambda there twice.
    engine::Routine load = LoadAvatarPicture(std::move(url), std::move(show));
    co_await std::move(load);
}
