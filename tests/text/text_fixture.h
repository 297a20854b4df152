/*
 * Shared ground for the text tests: a ready engine, a style with short defaults, and helpers that
 * read results back. Tests lay text out, then use quadsOf and centreX to find where a character
 * landed, or inkPixels to see whether anything was drawn. Characters are addressed by their index
 * in the laid-out text, not by byte in the source.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/text/cpu_rasteriser.h"
#include "platform/desktop/text/text_engine.h"

// One font library, atlas and engine per test, on the system's Noto fonts.
class TextTest : public ::testing::Test {
protected:
    engine::text::FontLibrary fonts;
    engine::text::GlyphAtlas atlas;
    // Built from the two members above, so it must stay below them; it is also destroyed before
    // them.
    engine::text::TextEngine engine{fonts, atlas};

    static engine::text::TextStyle style(const std::string& language = "EN", const std::string& font = "Body",
                                         float size = 24.0f) {
        engine::text::TextStyle s;
        s.language = language;
        s.font = font;
        s.pixelSize = size;
        return s;
    }

    static int inkPixels(const engine::text::RgbaImage& image) {
        int count = 0;
        // Pixels are four bytes with alpha last, so the count starts at byte 3.
        for (size_t i = 3; i < image.pixels.size(); i += 4) count += image.pixels[i] > 0;
        return count;
    }

    // The quads standing for the character at `cluster` of the laid-out text.
    static std::vector<engine::text::GlyphQuad> quadsOf(const engine::text::TextLayout& layout, size_t cluster) {
        std::vector<engine::text::GlyphQuad> out;
        std::copy_if(layout.glyphs.begin(), layout.glyphs.end(), std::back_inserter(out),
                     [&](const auto& quad) { return quad.cluster == cluster; });
        // Empty for a character that draws nothing, such as a space, so callers test for that or
        // use at(0), which throws.
        return out;
    }

    // Turns characters back into the UTF-8 the engine takes. U+0645 is below 0x800 and becomes two
    // bytes: 0xC0 | 0x19 = 0xD9, then 0x80 | 0x05 = 0x85.
    static std::string utf8(std::u32string_view text) {
        std::string out;
        for (char32_t c : text) {
            if (c < 0x80) {
                out.push_back(static_cast<char>(c));
            } else if (c < 0x800) {
                out.push_back(static_cast<char>(0xC0 | (c >> 6)));
                out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else if (c < 0x10000) {
                out.push_back(static_cast<char>(0xE0 | (c >> 12)));
                out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                out.push_back(static_cast<char>(0xF0 | (c >> 18)));
                out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        return out;
    }

    // Order is compared by centres because the boxes of neighbouring glyphs may overlap.
    static float centreX(const engine::text::GlyphQuad& quad) { return quad.rect.x + quad.rect.width / 2; }
};
