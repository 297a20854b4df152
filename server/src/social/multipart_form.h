#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace score_server {

// The content of the file field `field` of a multipart/form-data body, whose boundary
// `contentType` names; empty optional when the body is not such a form or has no such field.
std::optional<std::string> MultipartFile(std::string_view contentType, std::string_view body, std::string_view field);

// Width and height of a PNG picture, read from its header; empty optional for anything else.
struct PictureSize {
    unsigned width = 0, height = 0;
};
std::optional<PictureSize> PngSize(std::string_view bytes);

}  // namespace score_server
