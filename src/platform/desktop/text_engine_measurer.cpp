/*
 * Answers size queries from a map; on a miss it converts the UI style into the text engine's
 * style, measures and stores the result. The key holds each input the engine gets, language
 * included.
 */
#include "platform/desktop/text_engine_measurer.h"

namespace engine {

Vec2 TextEngineMeasurer::measure(std::string_view text, const TextStyle& style, float wrapWidth) const {
    // The numbers' own bytes: exact, and far cheaper to write than digits.
    const float numbers[3] = {style.size, style.lineSpacing, wrapWidth};
    // The buffer is a member so its storage is reused, even when the size is already known.
    key_.assign(language_).append(1, '\0').append(style.font).append(1, style.richText ? '\1' : '\0');
    key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers).append(text);
    if (auto it = sizes_.find(key_); it != sizes_.end()) return it->second;

    text::TextStyle s;
    s.font = std::string(style.font);
    s.language = language_;
    s.pixelSize = style.size;
    s.lineSpacing = style.lineSpacing;
    s.richText = style.richText;
    s.wrap = wrapWidth > 0;
    const Vec2 size = engine_.measure(s, text, wrapWidth > 0 ? wrapWidth : 0);
    if (sizes_.size() >= kRemembered) sizes_.clear();
    sizes_.emplace(key_, size);
    return size;
}

}  // namespace engine
