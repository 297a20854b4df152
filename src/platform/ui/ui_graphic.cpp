/*
 * Multiplies the authored colour by the tint channel by channel, and looks up the rect beside the
 * graphic, null when detached.
 */
#include "platform/ui/ui_graphic.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace engine {

Color UiGraphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

UiRect* UiGraphic::rect() const { return object() ? object()->get<UiRect>() : nullptr; }

}  // namespace engine
