#pragma once
#include <string>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace content {

// Gives `model` an ItemAddHero with one record per hero body of the catalogue: the model goes on
// `bone` at `point`, turned by `angle` degrees, scaled by `scale` times the hero's height.
void AddRecordsForAllHeroes(engine::SceneObject& model, const std::string& bone, engine::Vec3 point,
                            engine::Vec3 angle, engine::Vec3 scale);

}  // namespace content
