/*
 * Lays out UTF-8 text as positioned, coloured quads that point into the glyph atlas. prepare
 * decodes the text, strips markup and control characters and picks the faces; PlaceLines then
 * shapes and breaks each paragraph and sets pen positions, and LayoutBuild aligns the lines and
 * fetches or renders each glyph. measure shares the steps up to PlaceLines and BlockSize, so its
 * size agrees with layout while the atlas stays untouched. When the atlas is full, layout resets
 * it and builds everything a second time.
 */
#include "platform/desktop/text/text_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/text/bidi.h"
#include "platform/desktop/text/line_breaker.h"
#include "platform/desktop/text/markup.h"
#include "platform/desktop/text/paragraph_shaper.h"
#include "platform/desktop/text/utf8.h"
#include "platform/log.h"

namespace engine::text {
namespace {

// A glyph placed on its line, before alignment moves the line into the box.
struct PlacedGlyph {
    ShapedGlyph shaped;
    FontFace* face = nullptr;
    size_t cluster = 0;  // in the whole text
    float penX = 0.0f;
};

struct PlacedLine {
    LayoutLine info;
    std::vector<PlacedGlyph> glyphs;
};

// Tabs count as spaces, carriage returns and other control characters are dropped.
StyledText cleanControls(StyledText in) {
    // Characters and colours are copied in step, because emit later looks up a colour by character
    // index.
    StyledText out;
    out.text.reserve(in.text.size());
    out.colours.reserve(in.text.size());
    for (size_t i = 0; i < in.text.size(); ++i) {
        char32_t c = in.text[i];
        if (c == '\t') c = ' ';
        if ((c < 0x20 && c != '\n') || c == 0x7f) continue;
        out.text.push_back(c);
        out.colours.push_back(in.colours[i]);
    }
    return out;
}

void placeLine(const ShapedParagraph& shaped, const LineRange& range, size_t offset, PlacedLine& line) {
    std::vector<const ShapedRun*> pieces;
    std::vector<int> levels;
    for (const ShapedRun& run : shaped.runs) {
        // Only runs that touch the inked part of the line take part in the reordering. A run may
        // span several lines, so its glyphs are filtered again by cluster below.
        if (run.end > range.start && run.start < range.inkEnd) {
            pieces.push_back(&run);
            levels.push_back(run.level);
        }
    }
    float pen = 0.0f;
    // Runs are taken in visual order and their glyphs already are, so the pen simply moves from
    // left to right, whatever the direction of the text.
    for (size_t index : visualOrder(levels)) {
        for (const ShapedGlyph& glyph : pieces[index]->glyphs) {
            if (glyph.cluster < range.start || glyph.cluster >= range.inkEnd) continue;
            // Clusters count from the start of the paragraph; adding offset turns them into
            // indices of the whole text.
            line.glyphs.push_back(PlacedGlyph{glyph, pieces[index]->face, offset + glyph.cluster, pen});
            pen += glyph.advance;
        }
    }
    line.info.start = offset + range.start;
    line.info.end = offset + range.inkEnd;
    line.info.width = pen;
}

float alignOffset(float box, float content, int mode) {  // mode: 0 start, 1 centre, 2 end
    if (mode == 1) return (box - content) * 0.5f;
    if (mode == 2) return box - content;
    return 0.0f;
}

// Shaping, metrics and atlas keys all use this rounded size, so 15.6 and 16.2 share the same
// glyphs at 16. The lower bound turns a size of zero into 1.
int PixelSize(const TextStyle& style) { return std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, 1024); }

// The text shaped and broken into lines, each glyph at its pen position on its line.
std::vector<PlacedLine> PlaceLines(const TextStyle& style, const StyledText& styled, const FontChain& chain,
                                   float boxWidth) {
    const int pixelSize = PixelSize(style);
    std::vector<PlacedLine> lines;
    size_t offset = 0;
    // The comparison includes the text's size so that a final line break opens an empty last line:
    // "a\n" gives two lines. Moving offset to end + 1 skips the break and also ends the loop after
    // the last paragraph.
    while (offset <= styled.text.size()) {
        size_t end = styled.text.find(U'\n', offset);
        if (end == std::u32string::npos) end = styled.text.size();
        const std::u32string_view paragraph = std::u32string_view(styled.text).substr(offset, end - offset);
        const ShapedParagraph shaped = shapeParagraph(paragraph, chain, pixelSize);
        for (const LineRange& range :
             breakLines(paragraph, shaped.advances, shaped.clusterStart, style.wrap ? boxWidth : 0.0f)) {
            lines.emplace_back();
            placeLine(shaped, range, offset, lines.back());
        }
        offset = end + 1;
    }
    return lines;
}

// The widest line, and the first line's ascender to the last line's descender.
Vec2 BlockSize(const std::vector<PlacedLine>& lines, const LineMetrics& metrics, float lineAdvance) {
    Vec2 size{0.0f, metrics.ascender + metrics.descender + static_cast<float>(lines.size() - 1) * lineAdvance};
    for (const PlacedLine& line : lines) size.x = std::max(size.x, line.info.width);
    return size;
}

class LayoutBuild {
public:
    // With mayOverflow false, a full atlas stops the build; with true, the glyphs that do not fit
    // are left out and the build completes.
    LayoutBuild(GlyphAtlas& atlas, bool mayOverflow) : atlas_(atlas), mayOverflow_(mayOverflow) {}

    // False when the atlas ran out of room and the caller should reset it and try again.
    bool run(const TextStyle& style, const StyledText& styled, const FontChain& chain, float boxWidth,
             float boxHeight, TextLayout& out) {
        // Starting from an empty layout matters on the second attempt, when out still holds quads
        // of the abandoned one.
        out = TextLayout{};
        out.text = styled.text;
        out.boxWidth = boxWidth;
        out.boxHeight = boxHeight;
        // Read at the start of each attempt, so a layout built after a reset carries the new
        // generation.
        out.atlasGeneration = atlas_.generation();
        if (styled.text.empty() || chain.faces.empty()) return true;
        const int pixelSize = PixelSize(style);
        // The first face sets ascender, descender and line distance for the whole block, even
        // where glyphs come from a fallback face.
        const LineMetrics metrics = chain.faces.front()->metrics(pixelSize);
        const float lineAdvance = metrics.lineAdvance * style.lineSpacing;
        const std::vector<PlacedLine> lines = PlaceLines(style, styled, chain, boxWidth);
        const Vec2 size = BlockSize(lines, metrics, lineAdvance);
        out.width = size.x;
        out.height = size.y;
        const float top = alignOffset(boxHeight, out.height, static_cast<int>(style.vertical));
        for (size_t i = 0; i < lines.size(); ++i) {
            LayoutLine info = lines[i].info;
            // Without a box width the widest line serves as the box, so shorter lines are still
            // centred or end-aligned against it.
            info.x = alignOffset(boxWidth > 0.0f ? boxWidth : out.width, info.width, static_cast<int>(style.horizontal));
            info.baseline = top + metrics.ascender + static_cast<float>(i) * lineAdvance;
            for (const PlacedGlyph& glyph : lines[i].glyphs) {
                // The line is appended only after all its glyphs, so a false return leaves out
                // half built; the caller must discard it or run again.
                if (!emit(glyph, info, i, pixelSize, styled, out)) return false;
            }
            out.lines.push_back(info);
        }
        return true;
    }

private:
    bool emit(const PlacedGlyph& placed, const LayoutLine& line, size_t lineIndex, int pixelSize,
              const StyledText& styled, TextLayout& out) {
        const GlyphKey key{placed.face->id(), placed.shaped.glyph, pixelSize};
        std::optional<AtlasGlyph> entry;
        // The lookup comes first so that a glyph is rendered only when the atlas does not hold it
        // yet.
        if (const AtlasGlyph* cached = atlas_.find(key)) {
            entry = *cached;
        } else {
            entry = atlas_.add(key, placed.face->render(placed.shaped.glyph, pixelSize));
            if (!entry) {
                if (!mayOverflow_) return false;
                if (!loggedOverflow_) {
                    logLine("text: glyph atlas too small for this text; some glyphs are not drawn");
                    loggedOverflow_ = true;
                }
                // Skipping a glyph does not shift its neighbours, since pen positions were fixed
                // in placeLine. The flag limits the message to one per build.
                return true;
            }
        }
        if (entry->width == 0 || entry->height == 0) return true;
        GlyphQuad quad;
        // Whole pixels: the bitmaps were rendered at a whole-pixel origin and stay sharp that way.
        quad.rect.x = std::round(line.x + placed.penX + placed.shaped.xOffset) + static_cast<float>(entry->left);
        // Font offsets point up while the box's y grows downwards, hence the subtractions: with a
        // baseline at 20, no offset and a top of 12, the bitmap starts at y = 8.
        quad.rect.y = std::round(line.baseline - placed.shaped.yOffset) - static_cast<float>(entry->top);
        quad.rect.width = static_cast<float>(entry->width);
        quad.rect.height = static_cast<float>(entry->height);
        const auto atlasW = static_cast<float>(atlas_.width());
        const auto atlasH = static_cast<float>(atlas_.height());
        quad.uv = UvRect{static_cast<float>(entry->x) / atlasW, static_cast<float>(entry->y) / atlasH,
                         static_cast<float>(entry->x + entry->width) / atlasW,
                         static_cast<float>(entry->y + entry->height) / atlasH};
        // A glyph standing for several characters takes the colour of the first one in its
        // cluster.
        quad.colour = styled.colours[placed.cluster];
        quad.glyph = placed.shaped.glyph;
        quad.face = placed.face;
        quad.cluster = placed.cluster;
        quad.line = lineIndex;
        out.glyphs.push_back(quad);
        return true;
    }

    GlyphAtlas& atlas_;
    bool mayOverflow_;
    bool loggedOverflow_ = false;
};

// Whether every visible character has a face in the chain.
bool Covered(std::u32string_view text, const FontChain& chain) {
    for (char32_t c : text) {
        // Space, control characters and the no-break space show nothing, so a face lacking them
        // does not count as a gap.
        if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) continue;
        bool found = false;
        for (FontFace* face : chain.faces) found = found || face->covers(c);
        if (!found) return false;
    }
    return true;
}

}  // namespace

// Both arguments are kept by reference and must outlive the engine.
TextEngine::TextEngine(FontLibrary& fonts, GlyphAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

TextLayout TextEngine::layout(const TextStyle& style, std::u8string_view text, float boxWidth, float boxHeight) {
    return layout(style, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), boxWidth,
                  boxHeight);
}

StyledText TextEngine::prepare(const TextStyle& style, std::string_view text, FontChain& chain) {
    // Markup goes first because it creates the colour list that cleanControls then filters along
    // with the characters.
    StyledText styled = cleanControls(parseMarkup(decodeUtf8(text), style.colour, style.richText));
    chain = fonts_.resolve(style.font, style.language);
    // Awaited faces are requested only if the faces at hand miss a character of this text. The
    // layout goes ahead with the chain as it is after that call.
    if (!chain.awaited.empty() && !Covered(styled.text, chain)) fonts_.fetchAwaited(chain);
    return styled;
}

Vec2 TextEngine::measure(const TextStyle& style, std::string_view text, float boxWidth) {
    FontChain chain;
    const StyledText styled = prepare(style, text, chain);
    // The same test as in LayoutBuild::run, so both report a zero size for text that is empty or
    // has no face.
    if (styled.text.empty() || chain.faces.empty()) return {0.0f, 0.0f};
    const LineMetrics metrics = chain.faces.front()->metrics(PixelSize(style));
    return BlockSize(PlaceLines(style, styled, chain, boxWidth), metrics, metrics.lineAdvance * style.lineSpacing);
}

TextLayout TextEngine::layout(const TextStyle& style, std::string_view text, float boxWidth, float boxHeight) {
    FontChain chain;
    const StyledText styled = prepare(style, text, chain);
    TextLayout out;
    if (LayoutBuild(atlas_, false).run(style, styled, chain, boxWidth, boxHeight, out)) return out;
    // The reset discards the glyphs of other layouts as well as those just added, so the second
    // attempt has the whole atlas to itself. If the text still does not fit, out is returned
    // without the glyphs that found no room.
    atlas_.reset();
    LayoutBuild(atlas_, true).run(style, styled, chain, boxWidth, boxHeight, out);
    return out;
}

}  // namespace engine::text
