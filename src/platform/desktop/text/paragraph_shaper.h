#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/desktop/text/font_library.h"

namespace engine::text {

struct ShapedGlyph {
    std::uint32_t glyph = 0;  // 0 is the font's empty box (no glyph for the character)
    std::uint32_t cluster = 0;  // index of the first character of its cluster in the paragraph
    float advance = 0.0f;  // pixels
    float xOffset = 0.0f, yOffset = 0.0f;  // pixels, y up
};

// Characters [start, end) sharing one level, face and script; glyphs are in visual order.
struct ShapedRun {
    size_t start = 0, end = 0;
    int level = 0;
    FontFace* face = nullptr;
    std::vector<ShapedGlyph> glyphs;
};

struct ShapedParagraph {
    int paragraphLevel = 0;
    std::vector<ShapedRun> runs;  // logical order
    std::vector<float> advances;  // per character: its cluster's advance on its first character, else 0
    std::vector<bool> clusterStart;  // true where a cluster begins (the only places a line may break)
};

// Shapes one paragraph (no line breaks): bidi levels from FriBidi, runs split by level, face and script,
// each run shaped by HarfBuzz with the whole paragraph as context so joining crosses run edges.
ShapedParagraph shapeParagraph(std::u32string_view paragraph, const FontChain& chain, int pixelSize);

}  // namespace engine::text
