#pragma once
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

// What a measurement needs to know about a text.
struct TextStyle {
    std::string_view font;   // "Title", "Body" or any name the backend knows
    float size = 14;         // canvas units
    float lineSpacing = 1;   // multiple of the font's line height
    bool richText = false;   // markup tags take no space
};

// Measures laid-out text. The desktop backend installs one backed by its text engine; the default
// estimates so that layout works headlessly.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Size of `text` in canvas units, wrapped at `wrapWidth` (no wrapping when <= 0).
    virtual Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) const = 0;
};

// The headless estimate: each UTF-8 code point is 0.55 × size wide, each line 1.2 × size × lineSpacing
// high; wrapping breaks at spaces (a word longer than the line is broken by characters); "\n" breaks.
class EstimatingTextMeasurer : public TextMeasurer {
public:
    Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) const override;
};

// Removes <color=…>, </color>, <b>, </b>, <i>, </i>, <size=…>, </size> tags; other text is kept as is.
std::string stripRichText(std::string_view text);
// Number of UTF-8 code points (bytes that start a code point).
std::size_t codePointCount(std::string_view utf8);
// Removes the last code point of `utf8`; false when it was empty.
bool popLastCodePoint(std::string& utf8);
// The first `count` code points of `utf8`.
std::string_view firstCodePoints(std::string_view utf8, std::size_t count);

}  // namespace engine
