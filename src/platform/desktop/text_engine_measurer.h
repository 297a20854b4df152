#pragma once
#include <string>
#include <unordered_map>

#include "platform/desktop/text/text_engine.h"
#include "platform/ui/text_measurer.h"

namespace engine {

// Layout measures texts with the real shaping engine, one canvas unit per pixel, so what layout
// reserves is what the renderer draws. Layout asks for the same texts every frame (twice, and best fit
// once per size it tries), so sizes are remembered until the fonts change.
class TextEngineMeasurer : public TextMeasurer {
public:
    TextEngineMeasurer(text::TextEngine& engine, const std::string& language) : engine_(engine), language_(language) {}
    Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) const override;
    // Fonts arrived or went: sizes measured so far may be wrong.
    void forget() { sizes_.clear(); }

    // Past this many remembered sizes the memory starts again from nothing (texts that change every
    // frame, like a score, would otherwise pile up).
    static constexpr std::size_t kRemembered = 2048;

private:
    text::TextEngine& engine_;
    const std::string& language_;
    mutable std::unordered_map<std::string, Vec2> sizes_;
    mutable std::string key_;
};

}  // namespace engine
