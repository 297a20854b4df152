#pragma once
#include <string>

#include "platform/desktop/text/text_engine.h"
#include "platform/ui/text_measurer.h"

namespace engine {

// Layout measures texts with the real shaping engine, one canvas unit per pixel, so what layout
// reserves is what the renderer draws.
class TextEngineMeasurer : public TextMeasurer {
public:
    TextEngineMeasurer(text::TextEngine& engine, const std::string& language) : engine_(engine), language_(language) {}
    Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) const override;

private:
    text::TextEngine& engine_;
    const std::string& language_;
};

}  // namespace engine
