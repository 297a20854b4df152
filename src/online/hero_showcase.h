#pragma once
#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

// The hero the result pages show: a copy of the selected hero (or of one of its models) standing
// in the main camera's view. Points and turns are given in the camera's frame, so the copy is in view
// whether the page follows a run (the chase camera) or the menu (the menu shot).
namespace hero_showcase {

// The template in Modules::listHeroUse whose idHero is Modules::codeHeroUse; null when none is.
const engine::SceneObject* SelectedHero();
// A point of the main camera's frame in the world (unchanged without a camera).
engine::Vec3 InCameraFrame(engine::Vec3 point);
// A copy of `model` under `parent` at `point`, turned by `euler` from the camera's heading (0, 180, 0
// faces the camera), that neither falls nor touches anything on the street and carries no spare board.
engine::SceneObject& ShowCopy(const engine::SceneObject& model, engine::SceneObject* parent, engine::Vec3 point,
                              engine::Vec3 euler);

}  // namespace hero_showcase
