#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

struct hb_font_t;

namespace engine::text {

// A grayscale glyph image; left/top are FreeType's bearings from the pen position on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;  // width * height, row-major, top row first
};

struct LineMetrics {
    float ascender = 0.0f;  // above the baseline, positive
    float descender = 0.0f;  // below the baseline, positive
    float lineAdvance = 0.0f;  // baseline-to-baseline distance the font asks for
};

// One face of one font file. Shaping and rasterising share the FreeType face, so both go through
// usePixelSize(), which keeps the HarfBuzz font's scale in step with the face.
class FontFace {
public:
    // Takes ownership of `face`; `id` is unique within the owning library and keys the glyph cache.
    FontFace(int id, std::string name, FT_Face face);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    bool covers(char32_t codepoint) const;

    // HarfBuzz font at the given size (the pointer stays owned by this face).
    hb_font_t* shapingFont(int pixelSize);
    LineMetrics metrics(int pixelSize);
    // Empty bitmap for glyphs without ink (spaces) or glyphs FreeType cannot render.
    GlyphBitmap render(std::uint32_t glyphIndex, int pixelSize);

private:
    void usePixelSize(int pixelSize);

    int id_;
    std::string name_;
    FT_Face face_;
    hb_font_t* hbFont_ = nullptr;
    int pixelSize_ = 0;
};

}  // namespace engine::text
