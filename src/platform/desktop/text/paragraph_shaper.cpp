/*
 * Converts a paragraph of characters into glyph runs with advances in pixels. shapeParagraph first
 * works out a bidi level, a face and a script for each character, then cuts a run wherever one of
 * the three changes and has shapeRun fill it through one shared HarfBuzz buffer. Glyph advances
 * are finally summed per cluster into the arrays that line breaking reads.
 */
#include "platform/desktop/text/paragraph_shaper.h"

#include <hb.h>

#include "platform/desktop/text/bidi.h"
#include "platform/desktop/text/font_fallback.h"

namespace engine::text {
namespace {

bool isRealScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

// Digits, spaces and punctuation take the script around them so they do not cut a run in two.
std::vector<hb_script_t> resolveScripts(std::u32string_view text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_COMMON);
    // The forward pass gives neutrals the script before them; the backward pass fills those at the
    // start, which have none before them. In "12 ab" the digits and the space become Latin in the
    // second pass.
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < text.size(); ++i) {
        const hb_script_t own = hb_unicode_script(unicode, text[i]);
        if (isRealScript(own)) last = own;
        scripts[i] = isRealScript(own) ? own : last;
    }
    hb_script_t next = HB_SCRIPT_LATIN;  // a paragraph of neutrals only
    for (size_t i = text.size(); i-- > 0;) {
        if (isRealScript(scripts[i])) next = scripts[i];
        else scripts[i] = next;
    }
    return scripts;
}

void shapeRun(std::u32string_view paragraph, ShapedRun& run, const FontChain& chain, hb_script_t script,
              int pixelSize, hb_buffer_t* buffer) {
    // Clearing also drops the direction, script and language of the previous run, so all three are
    // set again below.
    hb_buffer_clear_contents(buffer);
    // Passing the whole paragraph with an offset also makes the cluster values paragraph indices;
    // shapeParagraph relies on that when it indexes its arrays.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(paragraph.data()),
                        static_cast<int>(paragraph.size()), static_cast<unsigned>(run.start),
                        static_cast<int>(run.end - run.start));
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, hb_language_from_string(chain.language.c_str(), -1));
    hb_shape(run.face->shapingFont(pixelSize), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    run.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, not a character. Positions are in 64ths of
        // a pixel, so an advance of 640 becomes 10.
        run.glyphs.push_back(ShapedGlyph{infos[i].codepoint, infos[i].cluster,
                                         static_cast<float>(positions[i].x_advance) / 64.0f,
                                         static_cast<float>(positions[i].x_offset) / 64.0f,
                                         static_cast<float>(positions[i].y_offset) / 64.0f});
    }
}

}  // namespace

ShapedParagraph shapeParagraph(std::u32string_view paragraph, const FontChain& chain, int pixelSize) {
    ShapedParagraph out;
    // Both arrays get the paragraph's length before the early return, so they can be indexed by
    // character even when nothing was shaped.
    out.advances.assign(paragraph.size(), 0.0f);
    out.clusterStart.assign(paragraph.size(), false);
    if (paragraph.empty() || chain.faces.empty()) return out;

    const BidiLevels bidi = resolveBidiLevels(paragraph);
    const std::vector<FontFace*> faces = assignFaces(paragraph, chain);
    const std::vector<hb_script_t> scripts = resolveScripts(paragraph);
    out.paragraphLevel = bidi.paragraphLevel;

    hb_buffer_t* buffer = hb_buffer_create();
    size_t start = 0;
    // The index goes one past the last character to close the final run; the size test comes first
    // so the arrays are not read there.
    for (size_t i = 1; i <= paragraph.size(); ++i) {
        const bool boundary = i == paragraph.size() || bidi.levels[i] != bidi.levels[start] ||
                              faces[i] != faces[start] || scripts[i] != scripts[start];
        if (!boundary) continue;
        ShapedRun run;
        run.start = start;
        run.end = i;
        run.level = bidi.levels[start];
        run.face = faces[start];
        shapeRun(paragraph, run, chain, scripts[start], pixelSize, buffer);
        for (const ShapedGlyph& glyph : run.glyphs) {
            // Several glyphs may share a cluster, so advances add up. If a font joins "fi" into
            // one glyph 12 wide, the advances are 12 and 0 and only the f is a cluster start,
            // which keeps a line break out of the ligature.
            out.advances[glyph.cluster] += glyph.advance;
            out.clusterStart[glyph.cluster] = true;
        }
        out.runs.push_back(std::move(run));
        start = i;
    }
    hb_buffer_destroy(buffer);
    return out;
}

}  // namespace engine::text
