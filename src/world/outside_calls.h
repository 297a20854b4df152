#pragma once
#include "state/modules.h"

// Calls the street makes into shared routines of other subsystems, kept in one place. The effect
// sound is resolved at compile time: until the shared player routine is in Modules, effects are
// silent, so this folder builds on its own.

// Sounds an effect on the shared effect players; `isCoin` gives the rising coin pitch.
void PlayWorldSound(const AudioClipRef& clip, bool isCoin);

// The run lifecycle's bonus-road message (2: the road has turned forwards).
void ShowBonusRoadMessage(int typeMessage);
