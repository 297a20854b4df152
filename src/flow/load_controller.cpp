/*
 * Drives the loading scene as a chain of delayed calls in which each step schedules the next,
 * beginning with CallStart. The progress check re-arms itself until the terrain builder reports 1
 * or more; then the closing effect starts and the scene load follows. The pools have to be in
 * Modules before CallRun, since the later steps find the builder through Modules::poolTerrains.
 */
#include "flow/load_controller.h"

#include "flow/run_effect_panel.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_image.h"
#include "world/create_pool_terrains.h"

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    callAfter("CallRun", 1.0f, [this] { CallRun(); });
}

void LoadController::CallRun() {
    if (engine::SceneObject* pool = Modules::poolTerrains.get())
        if (auto* builder = pool->get<CreatePoolTerrains>()) builder->CallStart();
    callAfter("CheckProgress", 0.02f, [this] { CheckProgress(); });
}

void LoadController::CheckProgress() {
    float fill = 1.0f;  // no pool to build: nothing holds the loading back
    if (engine::SceneObject* pool = Modules::poolTerrains.get())
        if (auto* builder = pool->get<CreatePoolTerrains>()) fill = builder->GetPercent();
    if (auto* bar = imgProgress.get()) {
        bar->setFillAmount(fill);
        // A blend at 1 can miss the end colour by a rounding step; a full bar shows it exactly.
        bar->color = fill >= 1.0f ? colorEnd : engine::lerp(colorStart, colorEnd, engine::clamp01(fill));
    }
    if (fill >= 1.0f) {
        if (engine::SceneObject* panel = effectPanel.get()) {
            panel->setShown(true);
            if (auto* effect = panel->get<RunEffectPanel>()) effect->CallClose();
        }
        // The delay gives the closing effect time to run before the scene changes. The return
        // below ends the polling, so NextScene is scheduled once per loading.
        callAfter("NextScene", 1.2f, [this] { NextScene(); });
        return;
    }
    callAfter("CheckProgress", 0.02f, [this] { CheckProgress(); });
}

void LoadController::NextScene() {
    cancelAllCalls();
    runtime().loadSceneInBackground(nameSceneLoad);
}

// Only the first step can be started by message; the later ones are reached through the timer
// chain.
bool LoadController::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "CallStart") CallStart();
    else return false;
    return true;
}
