#pragma once
#include <string>

#include "platform/core/scene_object.h"

// Open and close animations of the message boxes and the self-hiding run banners.
namespace content::flow_anim {

// "TriOpen" pops the box's "Panel" in (and plays the show sound at its start); "TriClose" shrinks it
// and hides the box at the end (DeactiveMessageBox). Runs on unscaled time so it works in the pause.
void AddBoxAnimations(engine::SceneObject& box);

// A banner that plays `stateName` when asked (or, with an empty name, whenever it is shown): its
// child 1 pops in, stays, and the banner hides itself after `seconds`.
void AddBannerAnimation(engine::SceneObject& banner, const std::string& stateName, float seconds);

// The count-down number: a pop each second of unscaled time, each ending with UpdateValueCount.
void AddCountTick(engine::SceneObject& number);

}  // namespace content::flow_anim
