/*
 * Derives a lower-case language code from the locale variables, trying them in order until one
 * yields a usable code.
 */
#include "platform/services/system_language.h"

#include <cctype>

namespace engine {
namespace {

// The letters before the territory, codeset or modifier; "" if anything else is in the way.
std::string languagePart(const std::string& locale) {
    // Without a separator the whole text is the code; "pt-BR" gives "pt".
    size_t end = locale.find_first_of("_.@-");
    std::string code = locale.substr(0, end);
    bool letters = !code.empty();
    for (char& c : code) {
        letters = letters && std::isalpha(static_cast<unsigned char>(c));
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" has become "c" by now and is dropped here.
    if (!letters || code == "c" || code == "posix") code.clear();
    return code;
}

}  // namespace

std::string languageFromEnvironment(const EnvironmentLookup& environment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = environment(name);
        if (!value) continue;
        // Only the first list entry counts: "C:fr" moves on to the next variable, not to "fr".
        std::string first = value->substr(0, value->find(':'));
        std::string code = languagePart(first);
        if (!code.empty()) return code;
    }
    return "";
}

}  // namespace engine
