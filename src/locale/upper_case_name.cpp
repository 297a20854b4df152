/*
 * Upper-cases a name by the rules of the current language, whose tag is picked by
 * Modules::indexLanguage: index 1 gives "ru", while -1 or 11 falls back to "en".
 */
#include "locale/upper_case_name.h"

#include <array>

#include "platform/services/case_mapping.h"
#include "state/modules.h"

namespace {
// Language tags in the order of AllLanguages::listLangShort.
constexpr std::array<const char*, 11> kTags{"en", "ru", "fr", "de", "es", "pt", "ar", "ja", "ko", "zh", "vi"};
}  // namespace

std::string UpperCaseName(const std::string& name) {
    const int index = Modules::indexLanguage;
    const char* tag = index >= 0 && index < static_cast<int>(kTags.size()) ? kTags[index] : "en";
    return engine::upperCase(name, tag);
}
