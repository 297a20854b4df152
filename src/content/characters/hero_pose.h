#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/animation/animation_clip.h"

namespace content {

// One pose of the hero skeleton, in degrees of readable motions (forward swings, bends, leans) rather
// than raw joint angles; MakeClip turns it into joint rotations. Every clip keys every joint, so a clip
// never inherits a limb from the one before.
struct HeroPose {
    float bodyY = 0;      // lift (+) or crouch (-) of the whole figure
    float bodyPitch = 0;  // whole figure tipping forward (+) about the feet
    float bodyRoll = 0;   // whole figure leaning left (+)
    float bodyYaw = 0;
    float hipsPitch = 0;  // tipping forward (+) about the hips: flips, rolls, slides
    float chestLean = 0;  // forward (+)
    float chestRoll = 0;  // left (+)
    float chestTwist = 0;
    float headNod = 0;    // down (+)
    float headTurn = 0;   // left (+)
    float armLSwing = 0, armLOut = 10, elbowL = 20;  // forward swing, raise outwards, elbow bend
    float armRSwing = 0, armROut = 10, elbowR = 20;
    float legLSwing = 0, legLOut = 0, kneeL = 0;     // forward swing, spread outwards, knee bend
    float legRSwing = 0, legROut = 0, kneeR = 0;
};

struct PoseKey {
    float time;
    HeroPose pose;
};

// A clip named `name` that moves the skeleton's joints through the keys (times in seconds).
std::shared_ptr<const engine::AnimationClip> MakeClip(const std::string& name, std::initializer_list<PoseKey> keys);

// Joint paths below the hero's root, shared by the figure builder and the clips.
namespace joints {
inline constexpr const char* body = "Body";
inline constexpr const char* hips = "Body/Hips";
inline constexpr const char* chest = "Body/Hips/Chest";
inline constexpr const char* head = "Body/Hips/Chest/Head";
inline constexpr const char* armL = "Body/Hips/Chest/ArmL";
inline constexpr const char* foreArmL = "Body/Hips/Chest/ArmL/ForeArmL";
inline constexpr const char* armR = "Body/Hips/Chest/ArmR";
inline constexpr const char* foreArmR = "Body/Hips/Chest/ArmR/ForeArmR";
inline constexpr const char* legL = "Body/Hips/LegL";
inline constexpr const char* shinL = "Body/Hips/LegL/ShinL";
inline constexpr const char* legR = "Body/Hips/LegR";
inline constexpr const char* shinR = "Body/Hips/LegR/ShinR";
}  // namespace joints

}  // namespace content
