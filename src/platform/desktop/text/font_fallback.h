#pragma once
#include <string_view>
#include <vector>

#include "platform/desktop/text/font_library.h"

namespace engine::text {

// Picks a face per character: the first in the chain that has a glyph for it. Spaces, marks and
// format characters stay with the face before them when it has them too, so a word and its accents or
// an Arabic phrase with its spaces stay in one shaping run. Characters no face covers get the first
// face (they show as its empty box). Null entries only when the chain is empty.
std::vector<FontFace*> assignFaces(std::u32string_view text, const FontChain& chain);

}  // namespace engine::text
