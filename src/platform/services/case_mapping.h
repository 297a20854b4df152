#pragma once
#include <string>
#include <string_view>

namespace engine {

// Upper case of a UTF-8 text by the full Unicode rules of one language (a BCP 47 tag such as "vi",
// "ru" or "tr": Turkish maps i to İ, German ß to SS). Text that is not valid UTF-8 comes back
// unchanged rather than half converted.
std::string upperCase(std::string_view utf8, std::string_view languageTag);

}  // namespace engine
