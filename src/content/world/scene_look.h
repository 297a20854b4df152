#pragma once
#include "platform/core/component.h"
#include "platform/render/material.h"

class TerrainController;

namespace content {

// On the main camera: gives the sky and the fog the colours of the scene the street is running, so a
// night street has a night sky and a bonus road its own glow. The camera clears to the sky
// material's colour every frame, whoever changed it.
class SceneLook : public engine::Cloneable<SceneLook> {
public:
    engine::Handle<TerrainController> terrain;
    engine::MaterialPtr skyMaterial;

    void onFrame() override;

private:
    int shownScene_ = -1;
};

}  // namespace content
