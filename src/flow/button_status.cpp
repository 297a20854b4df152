#include "flow/button_status.h"

#include <vector>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

void ButtonStatus::Enable() { Apply(true, enableColorBackground, enableColorText); }

void ButtonStatus::Disable() { Apply(false, disableColorBackground, disableColorText); }

void ButtonStatus::Apply(bool usable, engine::Color background, engine::Color text) {
    engine::SceneObject* o = object();
    if (!o) return;
    if (auto* b = o->get<engine::UiButton>()) b->setInteractable(usable);
    if (auto* back = o->get<engine::UiImage>()) back->color = background;
    for (engine::SceneObject* child : o->children()) {
        std::vector<engine::UiText*> labels;
        std::vector<engine::UiImage*> icons;
        child->collectInChildren(labels);
        child->collectInChildren(icons);
        for (auto* label : labels) label->color = text;
        for (auto* icon : icons) icon->color = text;
    }
}
