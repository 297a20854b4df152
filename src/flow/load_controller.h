#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// The loader of the loading scene: publishes the pools, builds the terrain pool one segment per physics
// step while the progress bar fills, covers the screen and loads the game scene in the background.
class LoadController : public engine::Cloneable<LoadController> {
public:
    std::string nameSceneLoad = "MainGame";
    ObjectHandle poolTerrains;
    ObjectHandle poolOthers;
    engine::Handle<engine::UiImage> imgProgress;
    engine::Color colorStart{0.93f, 0.33f, 0.30f, 1};
    engine::Color colorEnd{0.20f, 0.78f, 0.45f, 1};
    ObjectHandle effectPanel;

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

    bool receive(std::string_view message, const engine::MessageArg& arg) override;
};
