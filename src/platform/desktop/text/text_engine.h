#pragma once
#include <string_view>

#include "platform/core/math.h"
#include "platform/desktop/text/font_library.h"
#include "platform/desktop/text/glyph_atlas.h"
#include "platform/desktop/text/markup.h"
#include "platform/desktop/text/text_layout.h"
#include "platform/desktop/text/text_style.h"

namespace engine::text {

// Turns styled text into positioned glyph quads, rasterising new glyphs into the atlas on the way.
// If the atlas fills up during a layout it is reset once and the layout redone, which invalidates
// earlier layouts (see TextLayout::atlasGeneration).
class TextEngine {
public:
    TextEngine(FontLibrary& fonts, GlyphAtlas& atlas);

    // Text is UTF-8. boxWidth <= 0 means no wrapping width; the box height only places the block
    // vertically, text taller than the box overflows it.
    TextLayout layout(const TextStyle& style, std::u8string_view text, float boxWidth, float boxHeight);
    TextLayout layout(const TextStyle& style, std::string_view text, float boxWidth, float boxHeight);
    // What layout() would give as the block's width and height, without placing a glyph in the atlas.
    Vec2 measure(const TextStyle& style, std::string_view text, float boxWidth);

private:
    // The text without markup and control characters, and the faces that draw it (asking for any
    // awaited face the text needs).
    StyledText prepare(const TextStyle& style, std::string_view text, FontChain& chain);

    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
};

}  // namespace engine::text
