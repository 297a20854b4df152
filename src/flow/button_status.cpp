/*
 * Switches a button between two looks, setting its interactability, background colour and the tint
 * of its first graphics together so they cannot disagree.
 */
#include "flow/button_status.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"

void ButtonStatus::Enable() { Apply(true, enableColorBackground, enableColorText); }

void ButtonStatus::Disable() { Apply(false, disableColorBackground, disableColorText); }

void ButtonStatus::Apply(bool usable, engine::Color background, engine::Color text) {
    engine::SceneObject* self = object();
    if (auto* button = self->get<engine::UiButton>()) button->setInteractable(usable);
    if (auto* image = self->get<engine::UiImage>()) image->color = background;
    int tinted = 0;
    for (engine::SceneObject* child : self->children()) {
        // Only children that have a graphic count towards the two; a third graphic keeps its own
        // colour.
        if (tinted == 2) break;
        if (auto* graphic = child->get<engine::UiGraphic>()) {
            graphic->color = text;
            ++tinted;
        }
    }
}
