#pragma once
#include "platform/core/runtime.h"

class ListResourcesGame;

namespace content {

// Number of effect players the resource holder keeps for one-shot sounds.
inline constexpr int kEffectPlayers = 6;

// Fills the resource holder of the loading scene: sounds built with the synthesizer, icons and flags
// drawn in code, the font references "Title" and "Body" for every language, and the effect players
// (children of `holder`, which outlives the loading scene).
void FillGameResources(engine::Runtime& rt, engine::SceneObject& holder, ListResourcesGame& resources);

}  // namespace content
