/*
 * Checks and normalises the texts a request carries: numbers, names, ids, links and country codes.
 * The functions work on their argument alone and report refused input as false or an empty
 * optional. Scores, race counts and limits share ParseDigits. Both name functions share DecodeUtf8
 * and IsForbiddenInName, so checking and cleaning agree on what a character is and which ones may
 * stay.
 */
#include "input_rules.h"

#include <cctype>

namespace score_server {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Parses a run of digits into `out`, giving up once it passes `cap`.
bool ParseDigits(std::string_view digits, int64_t cap, int64_t* out) {
    if (digits.empty() || digits.size() > 19) return false;
    int64_t value = 0;
    for (char c : digits) {
        // Signs and blanks are refused too, so "-5" and "+5" do not parse.
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        if (value > cap) return false;
    }
    *out = value;
    return true;
}

// Decodes one UTF-8 sequence at text[i]; returns its length or 0 when malformed.
size_t DecodeUtf8(std::string_view text, size_t i, uint32_t* cp) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    size_t len;
    uint32_t value;
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        value = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        value = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        value = b0 & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
        return 0;
    }
    if (i + len > text.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr uint32_t kMinByLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for 0, values past the Unicode range and UTF-16
    // surrogates, so a character has one accepted spelling.
    if (value < kMinByLength[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *cp = value;
    return len;
}

}  // namespace

std::optional<int64_t> ParseScore(std::string_view text) {
    size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    int64_t value = 0;
    // Digits are needed on both sides of a dot: ".5" fails here and "5." at the empty fraction
    // below.
    if (!ParseDigits(whole, kMaxScore, &value)) return std::nullopt;
    if (dot != std::string_view::npos) {
        std::string_view fraction = text.substr(dot + 1);
        if (fraction.empty()) return std::nullopt;
        for (char c : fraction) {
            if (!IsDigit(c)) return std::nullopt;
        }
        char first = fraction[0];
        bool restNonZero = fraction.find_first_not_of('0', 1) != std::string_view::npos;
        // Exactly half goes to the even neighbour: "2.5" gives 2 and "3.5" gives 4, while "2.51"
        // gives 3 because of its non-zero rest.
        bool roundUp = first > '5' || (first == '5' && (restNonZero || value % 2 == 1));
        if (roundUp) ++value;
        // Rounding can pass the cap that ParseDigits checked: "2147483647.5" rounds up to
        // 2147483648 and is refused.
        if (value > kMaxScore) return std::nullopt;
    }
    return value;
}

std::optional<int32_t> ParseRaceCount(std::string_view text) {
    int64_t value = 0;
    if (!ParseDigits(text, kMaxRacesPerPost, &value)) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int> ParseLimit(std::string_view text) {
    int64_t value = 0;
    // The cap is far above kMaxLimit so that "5000" parses and is cut to 100 instead of refused;
    // "0" is refused.
    if (!ParseDigits(text, INT64_MAX / 10, &value) || value < 1) return std::nullopt;
    return static_cast<int>(value > kMaxLimit ? kMaxLimit : value);
}

namespace {
bool IsForbiddenInName(uint32_t cp) {
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return true;
    if (cp == ';' || cp == '<' || cp == '>') return true;
    // Line separator, paragraph separator and byte order mark.
    return cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF;
}
}  // namespace

bool IsValidName(std::string_view text) {
    size_t count = 0;
    bool anyVisible = false;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        size_t len = DecodeUtf8(text, i, &cp);
        if (len == 0 || IsForbiddenInName(cp)) return false;
        // Only the plain space counts as invisible, so a name of spaces alone is refused.
        if (cp != ' ') anyVisible = true;
        i += len;
        // Counts code points, not bytes: the 33rd one refuses the name.
        if (++count > kMaxNameCodePoints) return false;
    }
    return anyVisible;
}

std::optional<std::string> CleanName(std::string_view text) {
    std::string clean;
    size_t count = 0;
    bool anyVisible = false;
    for (size_t i = 0; i < text.size() && count < kMaxNameCodePoints;) {
        uint32_t cp = 0;
        size_t len = DecodeUtf8(text, i, &cp);
        if (len == 0) {  // a byte that starts no character: dropped
            // Skips a single byte, so decoding resumes right behind it: FF 41 yields "A".
            ++i;
            continue;
        }
        if (!IsForbiddenInName(cp)) {
            clean.append(text.substr(i, len));
            // Dropped characters do not count towards the limit. What is returned passes
            // IsValidName.
            ++count;
            if (cp != ' ') anyVisible = true;
        }
        i += len;
    }
    if (!anyVisible) return std::nullopt;
    return clean;
}

bool IsValidBatchId(std::string_view text) {
    if (text.empty() || text.size() > kMaxBatchIdBytes) return false;
    for (char c : text) {
        // The cast matters: isalnum is undefined for negative values, which a plain char above
        // 0x7F may have.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

bool IsValidAvatar(std::string_view text) {
    if (text == "Null") return true;
    if (text.size() > kMaxAvatarBytes) return false;
    size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme(text.substr(0, schemeEnd));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = text.substr(schemeEnd + 3);
    // The host ends at the first '/', '?' or '#', or with the text. Colon and brackets are let
    // through for ports and IPv6 addresses; '@' is not, so a link with user information is
    // refused.
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty()) return false;
    for (char c : host) {
        if (!(IsAsciiLetter(c) || IsDigit(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']')) return false;
    }
    static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,=%";
    for (char c : rest.substr(host.size())) {
        if (!(IsAsciiLetter(c) || IsDigit(c) || kAllowed.find(c) != std::string_view::npos)) return false;
    }
    return true;
}

bool IsValidDeviceId(std::string_view text) {
    // "Null" is what the game reads when the platform has no identifier; it never posts it.
    if (text.empty() || text.size() > kMaxDeviceIdBytes || text == "Null") return false;
    for (char c : text) {
        // Leaves the printable ASCII characters without the space, 0x21 to 0x7E.
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

std::optional<std::string> NormaliseCountry(std::string_view text) {
    if (text == "Null") return std::string(text);
    // Checks only the form: any two ASCII letters pass, and "de" becomes "DE".
    if (text.size() != 2 || !IsAsciiLetter(text[0]) || !IsAsciiLetter(text[1])) return std::nullopt;
    std::string code(text);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace score_server
