#include "flow/auto_scale_ui_label.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace {
// Characters, not bytes: continuation bytes of UTF-8 do not count.
std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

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
    const float width = widthStart + static_cast<float>(CharacterCount(myText->text)) * widthPerUnit;
    const engine::Vec2 backSize = back->size();
    back->setSize({width, backSize.y});
    label->setSize({width - deltaWidth, backSize.y});
}
