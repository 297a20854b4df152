#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// How many text columns a UTF-8 text takes: two for a wide character (Chinese, Japanese, Korean,
// full-width forms, by the Unicode East Asian Width property), one for any other character. A width
// that grows per character uses this, so a CJK label gets room for its glyphs instead of wrapping.
std::size_t textColumns(std::string_view utf8);

}  // namespace engine
