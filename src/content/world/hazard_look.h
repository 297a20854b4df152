#pragma once
#include "platform/core/runtime.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

// One warning language for every barrier of every street, whatever the scene's palette: red and
// white bands on what stops the hero, amber lamps that blink on top. Pickups never use these colours,
// so a hazard and a reward cannot be mistaken for each other at a glance.
namespace content::street {

// A box of `size` cut into `bands` alternating red and white bands along x (bars, planks) or y
// (posts, wall faces); one mesh, one draw.
engine::MeshPtr WarningBox(engine::Vec3 size, int bands, bool alongY = false);
// The lit white material the band colours are painted through.
engine::MaterialPtr WarningMaterial();
// A blinking amber lamp at `position` under `parent`.
engine::SceneObject& AddWarningLamp(engine::Runtime& rt, engine::SceneObject& parent, engine::Vec3 position);

}  // namespace content::street
