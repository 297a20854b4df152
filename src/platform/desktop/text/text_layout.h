#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/text/text_style.h"

namespace engine::text {

class FontFace;

// Pixels inside the text box: origin at the box's top-left corner, y grows downwards.
struct PixelRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

// Normalised atlas coordinates; v = 0 is the atlas's first row.
struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

// One drawn glyph. Glyphs without ink (spaces) produce no quad.
struct GlyphQuad {
    PixelRect rect;
    UvRect uv;
    Rgba colour;
    std::uint32_t glyph = 0;  // glyph index in its face; 0 is the empty box for a missing character
    const FontFace* face = nullptr;  // owned by the FontLibrary
    size_t cluster = 0;  // index in TextLayout::text of the first character the glyph stands for
    size_t line = 0;
};

struct LayoutLine {
    size_t start = 0, end = 0;  // characters of TextLayout::text, trailing spaces and the line break left out
    float x = 0.0f;  // left edge of the line's ink after alignment
    float baseline = 0.0f;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;  // in visual order, line by line
    std::vector<LayoutLine> lines;
    std::u32string text;  // what is shown: the input without markup
    float width = 0.0f;  // widest line
    float height = 0.0f;  // first line's ascender to last line's descender
    float boxWidth = 0.0f, boxHeight = 0.0f;
    std::uint64_t atlasGeneration = 0;  // the UVs are only valid while the atlas has this generation
};

}  // namespace engine::text
