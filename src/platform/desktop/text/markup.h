#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/text/text_style.h"

namespace engine::text {

// Text with the colour markup removed: one colour per remaining character.
struct StyledText {
    std::u32string text;
    std::vector<Rgba> colours;
};

// A colour name (green, lime, …, CSS values) or #RRGGBB / #RRGGBBAA; nullopt if neither.
std::optional<Rgba> parseColour(std::u32string_view value);

// Strips <color=…> and </color> (nestable); any other tag, a malformed one or an unmatched close
// stays in the text as written. A tag's alpha is multiplied by the base alpha so fades still apply.
StyledText parseMarkup(std::u32string_view text, const Rgba& base, bool richText);

}  // namespace engine::text
