#pragma once
#include <vector>

#include "character/hero_controller.h"

namespace content {

// Gives the hero every clip its run, jumps, ducks, side moves, wall rides, falls, crashes, balloon,
// menu and board-summon moments use, and puts them on its clip player. All heroes share one skeleton
// (see hero_pose.h), so the clips are built once and shared.
void GiveHeroClips(HeroController& hero);

// Every clip GiveHeroClips hands out, each once.
const std::vector<ClipRef>& AllHeroClips();

}  // namespace content
