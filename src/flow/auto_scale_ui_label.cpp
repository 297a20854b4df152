#include "flow/auto_scale_ui_label.h"

#include "platform/core/scene_object.h"
#include "platform/services/text_columns.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace {
engine::UiRect* RectOf(const engine::Handle<engine::UiText>& text) {
    return text ? text->object()->get<engine::UiRect>() : nullptr;
}
}  // namespace

void AutoScaleUILabel::onFirstFrame() {
    myText = object()->get<engine::UiText>();
    engine::UiRect* label = RectOf(myText);
    if (background && label) deltaWidth = background->size().x - label->size().x;
}

void AutoScaleUILabel::onFrame() {
    engine::UiRect* back = background.get();
    engine::UiRect* label = RectOf(myText);
    if (!back || !label) return;
    // Columns, not characters: a Chinese or Japanese glyph is twice as wide as a Latin letter, and
    // counting it once squeezed the label into wrapped text too small to read.
    const float width = widthStart + static_cast<float>(engine::textColumns(myText->text)) * widthPerUnit;
    const engine::Vec2 backSize = back->size();
    back->setSize({width, backSize.y});
    label->setSize({width - deltaWidth, backSize.y});
}
