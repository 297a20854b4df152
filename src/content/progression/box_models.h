#pragma once
#include <vector>

#include "platform/core/runtime.h"
#include "state/modules.h"

// The 3D pieces of the mystery-box page, as inert templates sized in canvas units for the page's
// UiModelView: the closed box (opens on "TriOpen"), the turning glow behind the prize (pops on
// "TriOpen"), the burst when the box opens, and the five prize displays in prize order, each with its
// ItemBonusInformation.
namespace content::box_models {

engine::SceneObject& BuildMysteryBox(engine::Runtime& rt);
engine::SceneObject& BuildAura(engine::Runtime& rt);
engine::SceneObject& BuildExplosion(engine::Runtime& rt);
std::vector<ObjectHandle> BuildPrizes(engine::Runtime& rt);

}  // namespace content::box_models
