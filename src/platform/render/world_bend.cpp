/*
 * Pushes the component's four values into the shared RenderSettings; hiding zeroes only that copy,
 * so showing it again restores the same bend.
 */
#include "platform/render/world_bend.h"

#include "platform/render/render_settings.h"

namespace engine {

void WorldBend::apply() {
    auto& s = runtime().system<RenderSettings>();
    s.bendX = bendX;
    s.bendY = bendY;
    s.bendOffsetX = bendOffsetX;
    s.bendOffsetY = bendOffsetY;
}

void WorldBend::onHide() {
    auto& s = runtime().system<RenderSettings>();
    s.bendX = s.bendY = s.bendOffsetX = s.bendOffsetY = 0;
}

}  // namespace engine
