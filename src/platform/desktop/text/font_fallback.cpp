#include "platform/desktop/text/font_fallback.h"

#include <hb.h>

namespace engine::text {
namespace {

hb_unicode_general_category_t category(char32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

bool followsPrevious(char32_t c) {
    switch (category(c)) {
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::vector<FontFace*> assignFaces(std::u32string_view text, const FontChain& chain) {
    std::vector<FontFace*> out(text.size(), nullptr);
    if (chain.faces.empty()) return out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Joiners and other invisible controls must not split a run even when no font maps them:
        // HarfBuzz hides them itself, and a split would break Arabic joining around them.
        const bool invisible = category(text[i]) == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
        if (i > 0 && (invisible || (followsPrevious(text[i]) && out[i - 1]->covers(text[i])))) {
            out[i] = out[i - 1];
            continue;
        }
        out[i] = chain.faces.front();
        for (FontFace* face : chain.faces) {
            if (face->covers(text[i])) {
                out[i] = face;
                break;
            }
        }
    }
    return out;
}

}  // namespace engine::text
