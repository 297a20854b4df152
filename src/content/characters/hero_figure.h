#pragma once
#include "content/characters/hero_looks.h"

namespace engine {
class SceneObject;
}

namespace content {

// Bones the power-up models and the board attach to (see power_up_models.cpp, board_templates.cpp).
namespace bones {
inline constexpr const char* footL = "FootL";
inline constexpr const char* footR = "FootR";
inline constexpr const char* handR = "HandR";
inline constexpr const char* back = "Back";
inline constexpr const char* board = "BoardBone";
}  // namespace bones

// Builds the jointed figure of one hero under `root`: the "Body" joint with hips, chest, head, arms
// and legs (the joint names of hero_pose.h), the look's clothes and headwear, and the attachment bones.
// Returns the "Body" joint.
engine::SceneObject& BuildHeroFigure(engine::SceneObject& root, const HeroLook& look);

}  // namespace content
