/*
 * Decodes the text to ICU's UTF-16 form, maps it under the tag's locale and encodes it back,
 * keeping nothing between calls.
 */
#include "platform/services/case_mapping.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {

namespace {
constexpr char16_t kReplacement = 0xFFFD;
// Input that already holds these bytes is converted as usual, since its U+FFFD may be genuine.
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
}  // namespace

std::string upperCase(std::string_view utf8, std::string_view languageTag) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // fromUTF8 turns bad bytes into U+FFFD; such a text is handed back as it came.
    if (text.indexOf(kReplacement) >= 0 && utf8.find(kReplacementUtf8) == std::string_view::npos)
        return std::string(utf8);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(languageTag.data(), static_cast<int32_t>(languageTag.size())), status);
    // A tag that ICU reports as an error gets the root locale's language-neutral rules.
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    std::string out;
    text.toUpper(locale).toUTF8String(out);
    return out;
}

}  // namespace engine
