/*
 * Wraps one FreeType face for coverage checks, shaping, line metrics and glyph images. The face
 * and its HarfBuzz font share one current size, which usePixelSize changes for both. A font
 * returned by shapingFont therefore changes scale as soon as another call asks for a different
 * size, so shape with it before that.
 */
#include "platform/desktop/text/font_face.h"

#include <hb-ft.h>
#include <hb.h>

#include <cstring>

namespace engine::text {

FontFace::FontFace(int id, std::string name, FT_Face face) : id_(id), name_(std::move(name)), face_(face) {}

FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);  // drops its reference to face_
    // Needs the FreeType library still running, so faces must be destroyed before it.
    FT_Done_Face(face_);
}

// Index 0 is the font's missing-glyph box.
bool FontFace::covers(char32_t codepoint) const { return FT_Get_Char_Index(face_, codepoint) != 0; }

void FontFace::usePixelSize(int pixelSize) {
    if (pixelSize == pixelSize_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    pixelSize_ = pixelSize;
    // The HarfBuzz font copies the face's scale when it is made, so the size must be set first;
    // afterwards it has to be told about every size change.
    if (!hbFont_) {
        hbFont_ = hb_ft_font_create_referenced(face_);  // holds its own reference to face_
    } else {
        hb_ft_font_changed(hbFont_);
    }
}

hb_font_t* FontFace::shapingFont(int pixelSize) {
    usePixelSize(pixelSize);
    return hbFont_;
}

LineMetrics FontFace::metrics(int pixelSize) {
    usePixelSize(pixelSize);
    const auto& m = face_->size->metrics;
    // FreeType counts in 1/64 pixel with the descender negative: 960 gives 15, and -256 gives 4.
    return LineMetrics{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
                       static_cast<float>(m.height) / 64.0f};
}

GlyphBitmap FontFace::render(std::uint32_t glyphIndex, int pixelSize) {
    usePixelSize(pixelSize);
    GlyphBitmap out;
    // Loading overwrites the face's single glyph slot, so the pixels are copied out below rather
    // than pointed to.
    if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_DEFAULT) != 0) return out;
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face_->glyph->bitmap_left;
    out.top = face_->glyph->bitmap_top;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch means the rows are stored bottom up: with 3 rows and a pitch of -8, the
        // top row is read from byte 16.
        const unsigned char* src = bitmap.pitch >= 0 ? bitmap.buffer + row * bitmap.pitch
                                                     : bitmap.buffer + (out.height - 1 - row) * -bitmap.pitch;
        // Copies the width and not the pitch, which may include padding.
        std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width, src, out.width);
    }
    return out;
}

}  // namespace engine::text
