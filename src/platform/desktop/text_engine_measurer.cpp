#include "platform/desktop/text_engine_measurer.h"

namespace engine {

Vec2 TextEngineMeasurer::measure(std::string_view text, const TextStyle& style, float wrapWidth) const {
    text::TextStyle s;
    s.font = std::string(style.font);
    s.language = language_;
    s.pixelSize = style.size;
    s.lineSpacing = style.lineSpacing;
    s.richText = style.richText;
    s.wrap = wrapWidth > 0;
    text::TextLayout layout = engine_.layout(s, text, wrapWidth > 0 ? wrapWidth : 0, 0);
    return {layout.width, layout.height};
}

}  // namespace engine
