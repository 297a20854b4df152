#pragma once
#include <string>
#include <string_view>

namespace engine::text {

// Decodes UTF-8; malformed or truncated sequences become U+FFFD so bad input still shows something.
std::u32string decodeUtf8(std::string_view bytes);

}  // namespace engine::text
