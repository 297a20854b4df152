/*
 * Estimates the size of a text from its number of code points, without a font, and holds the UTF-8
 * and markup helpers this needs. measure() strips tags first, splits at newlines, then fills lines
 * word by word when wrapping is on. The helpers find character starts by looking for bytes that
 * are not continuation bytes; they do not validate the text.
 */
#include "platform/ui/text_measurer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits decide.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of a markup tag starting at text[i] ('<'), or 0 when it is not one of the known tags.
std::size_t tagLength(std::string_view text, std::size_t i) {
    static constexpr std::array<std::string_view, 4> names{"color", "size", "b", "i"};
    std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(i + 1, close - i - 1);
    // Without its slash a closing tag matches the same names as an opening one.
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    std::string_view name = body.substr(0, body.find('='));
    for (std::string_view n : names)
        if (name == n) {
            // "b" and "i" must stand alone, so "<b=1>" stays text, while "<size=20>" is a tag of
            // length 9.
            if (name.size() == body.size() || n == "color" || n == "size") return close - i + 1;
        }
    return 0;
}

}  // namespace

std::size_t codePointCount(std::string_view s) {
    std::size_t n = 0;
    // A text that starts in the middle of a character still counts that fragment as one.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!isContinuation(static_cast<unsigned char>(s[i])) || i == 0) ++n;
    return n;
}

bool popLastCodePoint(std::string& s) {
    if (s.empty()) return false;
    // Steps back to the byte that starts the last character: in "aé" (3 bytes) i goes from 2 to 1,
    // and "a" remains.
    std::size_t i = s.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(s[i]))) --i;
    s.erase(i);
    return true;
}

std::string_view firstCodePoints(std::string_view s, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i])) || i == 0) {
            // Cuts only where the next character starts, so the last one kept has all its bytes.
            // The result is a view into s and lives no longer than its buffer.
            if (seen == count) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}

std::string stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (std::size_t len = tagLength(text, i)) {
                i += len;
                continue;
            }
        }
        // A '<' that opens no known tag lands here and is kept as text.
        out.push_back(text[i++]);
    }
    return out;
}

Vec2 EstimatingTextMeasurer::measure(std::string_view text, const TextStyle& style, float wrapWidth) const {
    std::string plain = style.richText ? stripRichText(text) : std::string(text);
    if (plain.empty()) return {0, 0};
    // At size 20 a character is 11 wide, so a wrapWidth of 100 gives floor(9.09) = 9 characters
    // per line. The small term added before floor keeps an exact fit from losing a character to
    // rounding.
    const float charWidth = 0.55f * style.size;
    const float lineHeight = 1.2f * style.size * style.lineSpacing;
    // Whole characters that fit a wrapped line (at least one, so a narrow rect still makes progress).
    const std::size_t perLine =
        wrapWidth > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(wrapWidth / charWidth + 1e-4f)))
                      : 0;

    std::size_t lines = 0, widest = 0;
    std::string_view rest = plain;
    while (true) {
        std::size_t nl = rest.find('\n');
        std::string_view para = rest.substr(0, nl);
        if (perLine == 0) {
            widest = std::max(widest, codePointCount(para));
            ++lines;
        } else {
            std::size_t lineLen = 0;
            bool lineOpen = false;
            auto closeLine = [&] {
                widest = std::max(widest, lineLen);
                ++lines;
                lineLen = 0;
                lineOpen = false;
            };
            std::size_t start = 0;
            // The bound includes para.size() so that an empty paragraph, or the end after a
            // trailing space, still yields an empty word and its line is counted.
            while (start <= para.size()) {
                std::size_t sp = para.find(' ', start);
                std::size_t w = codePointCount(para.substr(start, sp == std::string_view::npos ? sp : sp - start));
                // The 1 is the space between words: with 9 per line, "hello big" fills 5 + 1 + 3 =
                // 9, and a following "cat" starts a new line.
                if (lineOpen && lineLen + 1 + w <= perLine) {
                    lineLen += 1 + w;
                } else {
                    if (lineOpen) closeLine();
                    // With 9 per line, a word of 20 closes two full lines and leaves 2 on an open
                    // line that later words may join.
                    while (w > perLine) {  // a word longer than the line breaks by characters
                        lineLen = perLine;
                        closeLine();
                        w -= perLine;
                    }
                    lineLen = w;
                    lineOpen = true;
                }
                if (sp == std::string_view::npos) break;
                start = sp + 1;
            }
            closeLine();
        }
        if (nl == std::string_view::npos) break;
        // A text ending in a newline goes round once more with an empty rest, so "a\n" measures
        // two lines.
        rest.remove_prefix(nl + 1);
    }
    return {static_cast<float>(widest) * charWidth, static_cast<float>(lines) * lineHeight};
}

}  // namespace engine
