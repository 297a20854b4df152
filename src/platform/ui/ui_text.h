#pragma once
#include <string>

#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_alignment.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

// A text element. It holds data only: the desktop renderer shapes and draws it into the element's
// rect; layout asks a TextMeasurer for its preferred size.
class UiText : public Cloneable<UiText, UiGraphic> {
public:
    enum class HorizontalOverflow { wrap, overflow };
    enum class VerticalOverflow { truncate, overflow };

    std::string text;
    std::string font = "Body";  // "Title" for titles, buttons and short labels; "Body" for longer texts
    float fontSize = 14;        // canvas units
    UiAlignment alignment = UiAlignment::upperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::truncate;
    bool richText = true;       // <color=…> markup is read, not shown
    float lineSpacing = 1;
    // Best fit: the largest whole size in [bestFitMinSize, bestFitMaxSize] at which the text fits its
    // rect, the min size when none does.
    bool bestFit = false;
    float bestFitMinSize = 10;
    float bestFitMaxSize = 40;

    TextStyle style(float size) const { return {font, size, lineSpacing, richText}; }
    // Size the text wants: unwrapped width, and the height wrapped at `wrapWidth` (<= 0: unwrapped).
    Vec2 preferredSize(const TextMeasurer& m, float wrapWidth = 0) const;
    // The font size to draw with inside a rect of `rectSize` (fontSize unless bestFit).
    float resolvedFontSize(const TextMeasurer& m, Vec2 rectSize) const;

private:
    mutable float lastBestFit_ = -1;  // where the next best-fit search looks first
};

}  // namespace engine
