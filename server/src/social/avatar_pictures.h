#pragma once
#include <string>

namespace score_server {

// The profile pictures a player chooses from when the account is made, drawn by the service:
// a figure on a coloured disc, 128 x 128 pixels.
inline constexpr int kPictureCount = 6;
inline constexpr int kPictureSide = 128;

// PNG bytes of picture `index` (0 .. kPictureCount - 1); made once per picture and kept.
const std::string& AvatarPicturePng(int index);
// PNG bytes of the game's icon, the picture of a shared link: a gold coin.
const std::string& GameIconPng();

}  // namespace score_server
