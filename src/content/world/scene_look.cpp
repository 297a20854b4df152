/*
 * Checks each frame whether the street has moved to another scene and, if so, recolours sky, fog
 * and ambient light from that scene's palette.
 */
#include "content/world/scene_look.h"

#include "content/world/segment_plan.h"
#include "content/world/street_palette.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "world/terrain_controller.h"

namespace content {

void SceneLook::onFrame() {
    // Runs before the early returns, so the camera follows the material even when the scene is
    // unchanged. A colour set further down reaches it on the next call.
    if (skyMaterial)
        if (auto* camera = object()->get<engine::Camera>()) camera->clearColor = skyMaterial->color();
    TerrainController* street = terrain.get();
    if (!street || street->indexScenesNow == shownScene_) return;
    const auto& scenes = street::AllScenes();
    // Checked before shownScene_ is stored, so an index outside the list leaves the current look
    // in place.
    if (street->indexScenesNow < 0 || street->indexScenesNow >= static_cast<int>(scenes.size())) return;
    shownScene_ = street->indexScenesNow;
    const street::Palette& pal = *scenes[shownScene_].palette;
    if (skyMaterial) skyMaterial->setColor(pal.sky);
    auto& settings = runtime().system<engine::RenderSettings>();
    settings.fogColor = pal.fog;
    // Night scenes lean on their glowing windows and lines rather than on daylight.
    float light = (pal.sky.r + pal.sky.g + pal.sky.b) / 3;
    // A black sky gives 0.3, 0.3, 0.38 and a white one 0.6, 0.6, 0.63, so the blue tint fades as
    // the sky brightens.
    settings.ambientColor = engine::Color(0.3f + 0.3f * light, 0.3f + 0.3f * light, 0.38f + 0.25f * light, 1);
}

}  // namespace content
