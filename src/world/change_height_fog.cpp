/*
 * Scales the fog distances and the background's alpha down with the hero's height during flyScene.
 * Leaving that state only stops the updates; ResetValue restores the starting values.
 */
#include "world/change_height_fog.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/render/render_settings.h"
#include "state/modules.h"

void ChangeHeightFog::ResetValue() {
    auto& settings = runtime().system<engine::RenderSettings>();
    settings.fogStart = fogOrigin.x;
    settings.fogEnd = fogOrigin.y;
    if (matBGFakeCity) matBGFakeCity->setColor(colorOrigin);
}

void ChangeHeightFog::onPhysicsStep() {
    engine::SceneObject* hero = Modules::mainCharacter.get();
    if (!hero || Modules::statusGame != StatusGame::flyScene || maxHeight == 0) return;
    const float t = hero->position().y / maxHeight;
    auto& settings = runtime().system<engine::RenderSettings>();
    // With the defaults, height 25 gives t = 0.5 and fog from 35 to 65; at 50 the minimums hold it
    // at 0 and 30.
    settings.fogStart = std::max(fogMinValue.x, fogOrigin.x * (1 - t));
    settings.fogEnd = std::max(fogMinValue.y, fogOrigin.y * (1 - t));
    if (matBGFakeCity) {
        engine::Color c = colorOrigin;
        c.a = std::max(0.0f, 1 - t);
        matBGFakeCity->setColor(c);
    }
}
