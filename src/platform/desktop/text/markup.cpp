/*
 * Turns text with colour tags into plain text and a parallel list holding one colour per
 * character. parseMarkup scans once with a stack of colours whose bottom entry is the base colour:
 * a valid opening tag pushes what parseColour returns, a matching close pops it, and other
 * characters are copied with the colour on top.
 */
#include "platform/desktop/text/markup.h"

#include <array>
#include <cctype>

namespace engine::text {
namespace {

struct NamedColour {
    std::string_view name;
    unsigned rgb;
};

// "green" is lighter than the web's #008000: every panel of the game is dark navy, and that green on
// it could not be read (the first-run bonus box named its prize board in it).
constexpr std::array<NamedColour, 19> kNamedColours{{
    {"black", 0x000000},   {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x3ddc6a},
    {"lime", 0x00ff00},    {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"orange", 0xffa500},
    {"cyan", 0x00ffff},    {"aqua", 0x00ffff},   {"magenta", 0xff00ff}, {"grey", 0x808080},
    {"gray", 0x808080},    {"brown", 0xa52a2a},  {"purple", 0x800080}, {"navy", 0x000080},
    {"teal", 0x008080},    {"olive", 0x808000},  {"silver", 0xc0c0c0},
}};

int hexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

float channel(std::u32string_view hex, size_t at) {
    return static_cast<float>(hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1])) / 255.0f;
}

// The caller keeps at within the text, otherwise the unsigned subtraction would wrap.
bool startsWith(std::u32string_view text, size_t at, std::string_view ascii) {
    if (text.size() - at < ascii.size()) return false;
    for (size_t i = 0; i < ascii.size(); ++i) {
        if (text[at + i] != static_cast<unsigned char>(ascii[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<Rgba> parseColour(std::u32string_view value) {
    // One pair of double quotes is removed, so a quoted value reads like a bare one; the size
    // check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        auto hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (char32_t c : hex) {
            if (hexDigit(c) < 0) return std::nullopt;
        }
        // Each pair of digits becomes a value from 0 to 1: #ff000080 gives red 1, green and blue
        // 0, and alpha 128 / 255, about 0.5. Six digits mean fully opaque.
        return Rgba{channel(hex, 0), channel(hex, 2), channel(hex, 4), hex.size() == 8 ? channel(hex, 6) : 1.0f};
    }
    std::string lower;
    for (char32_t c : value) {
        // Rejecting other characters first keeps the argument of tolower in its valid range and
        // the narrowing to char lossless.
        if (c > 0x7f) return std::nullopt;
        lower.push_back(static_cast<char>(std::tolower(static_cast<int>(c))));
    }
    for (const auto& named : kNamedColours) {
        if (named.name == lower) {
            return Rgba{((named.rgb >> 16) & 0xff) / 255.0f, ((named.rgb >> 8) & 0xff) / 255.0f,
                        (named.rgb & 0xff) / 255.0f, 1.0f};
        }
    }
    return std::nullopt;
}

StyledText parseMarkup(std::u32string_view text, const Rgba& base, bool richText) {
    StyledText out;
    out.text.reserve(text.size());
    out.colours.reserve(text.size());
    std::vector<Rgba> stack{base};
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::u32string_view::npos) {
                if (startsWith(text, i, "<color=")) {
                    const size_t valueStart = i + 7;
                    if (auto colour = parseColour(text.substr(valueStart, close - valueStart))) {
                        // Only the base alpha is applied, not that of enclosing tags, so nested
                        // tags do not fade each other.
                        colour->a *= base.a;
                        stack.push_back(*colour);
                        i = close + 1;
                        continue;
                    }
                } else if (close == i + 7 && startsWith(text, i, "</color") && stack.size() > 1) {
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // A rejected tag loses nothing: its '<' is copied here and scanning goes on with the next
        // character, so a valid tag further along is still found.
        out.text.push_back(text[i]);
        out.colours.push_back(stack.back());
        ++i;
    }
    return out;
}

}  // namespace engine::text
