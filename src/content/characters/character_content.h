#pragma once
#include <vector>

#include "state/modules.h"

namespace engine {
class Runtime;
}

// Authored characters of the game scene, built in code: the heroes of the catalogue, the boards and
// the power-up models worn by the hero. Each builder makes inert templates (copied by the game).
namespace content {

// The seven heroes, ids "001" to "007", for Modules::listHeroUse.
std::vector<ObjectHandle> BuildHeroTemplates(engine::Runtime& rt);

// The ten boards, ids "001" to "010", for Modules::listSkisUse.
std::vector<ObjectHandle> BuildBoardTemplates(engine::Runtime& rt);

// The models the hero wears while a power-up runs.
struct PowerUpModels {
    ObjectHandle shoeLeft, shoeRight, magnet, rocket, cable;
};
PowerUpModels BuildPowerUpModels(engine::Runtime& rt);

// Hands the models to the shared state (Modules::itemShoeLeft and the others).
void PublishPowerUpModels(const PowerUpModels& models);

}  // namespace content
