#include "content/characters/hero_pose.h"

namespace content {

std::shared_ptr<const engine::AnimationClip> MakeClip(const std::string& name, std::initializer_list<PoseKey> keys) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (const PoseKey& k : keys) {
        const HeroPose& p = k.pose;
        float t = k.time;
        clip->position(joints::body, t, {0, p.bodyY, 0});
        clip->euler(joints::body, t, {p.bodyPitch, p.bodyYaw, p.bodyRoll});
        clip->euler(joints::hips, t, {p.hipsPitch, 0, 0});
        clip->euler(joints::chest, t, {p.chestLean, p.chestTwist, p.chestRoll});
        clip->euler(joints::head, t, {p.headNod, p.headTurn, 0});
        // A limb hangs along -y: a rotation of -a about x swings it forward, and about z outwards
        // it is negative for the left side and positive for the right.
        clip->euler(joints::armL, t, {-p.armLSwing, 0, -p.armLOut});
        clip->euler(joints::foreArmL, t, {-p.elbowL, 0, 0});
        clip->euler(joints::armR, t, {-p.armRSwing, 0, p.armROut});
        clip->euler(joints::foreArmR, t, {-p.elbowR, 0, 0});
        clip->euler(joints::legL, t, {-p.legLSwing, 0, -p.legLOut});
        clip->euler(joints::shinL, t, {p.kneeL, 0, 0});
        clip->euler(joints::legR, t, {-p.legRSwing, 0, p.legROut});
        clip->euler(joints::shinR, t, {p.kneeR, 0, 0});
    }
    return clip;
}

}  // namespace content
