#pragma once
#include <string>

namespace engine::text {

struct Rgba {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Rgba&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = "Body";  // "Title" (bold) or "Body" (regular)
    std::string language = "EN";  // UI language code; picks the CJK face and shaping language
    float pixelSize = 16.0f;
    Rgba colour;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiplies the font's own line advance
    bool richText = true;  // honour <color=…>…</color>
};

}  // namespace engine::text
