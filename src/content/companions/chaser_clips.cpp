/*
 * Writes the chaser's motions as keyframes in code: Pose sets the rotations of the listed joints
 * at one time, and separate position keys move the hips. The joints are addressed by path, so the
 * clips work only on a figure with the same names and nesting as the one from BuildChaserFigure.
 * ChaserAnimations builds the whole set on first use and hands out the same clips from then on.
 */
#include "content/companions/companion_content.h"
#include "content/companions/companion_kit.h"

namespace content::companions {
namespace {

using kit::Pose;

// Joint paths of the chaser figure (see BuildChaserFigure).
constexpr const char* kHips = "Model/Hips";
constexpr const char* kSpine = "Model/Hips/Spine";
constexpr const char* kHead = "Model/Hips/Spine/Head";
constexpr const char* kArmL = "Model/Hips/Spine/ArmL";
constexpr const char* kArmR = "Model/Hips/Spine/ArmR";
constexpr const char* kForearmL = "Model/Hips/Spine/ArmL/ForearmL";
constexpr const char* kForearmR = "Model/Hips/Spine/ArmR/ForearmR";
// The legs hang from the hips and not from the spine, so leaning the upper body carries the head
// and arms along but leaves the legs alone.
constexpr const char* kLegL = "Model/Hips/LegL";
constexpr const char* kLegR = "Model/Hips/LegR";
constexpr const char* kShinL = "Model/Hips/LegL/ShinL";
constexpr const char* kShinR = "Model/Hips/LegR/ShinR";

// Has to equal the height at which BuildChaserFigure places the hips, as the position keys replace
// that value. It counts before the model's scale: 1.0 here is 0.78 in the parent's space.
constexpr float kHipHeight = 1.0f;

// Angles about x: negative swings a limb forward, positive backward; a positive spine angle leans
// forward.
std::shared_ptr<engine::AnimationClip> Run() {
    // One full cycle of two steps, with keys spaced evenly at 0.15 s. The last key repeats the
    // first, so the loop closes without a jump.
    auto c = std::make_shared<engine::AnimationClip>("EnemyRun", 0.6f);
    // The contact pose, with the legs apart. A sign of 1 puts the left leg forward (-40) and the
    // right one back (35), and -1 swaps the directions. Each arm swings against the leg on its own
    // side, and the shin of the rear leg is bent more, 65 against 20.
    auto stride = [&](float t, float sign) {
        Pose(*c, t, {{kLegL, {-40 * sign, 0, 0}}, {kShinL, {sign > 0 ? 20.0f : 65.0f, 0, 0}},
                     {kLegR, {35 * sign, 0, 0}}, {kShinR, {sign > 0 ? 65.0f : 20.0f, 0, 0}},
                     {kArmL, {35 * sign, 0, -6}}, {kArmR, {-40 * sign, 0, 6}},
                     {kForearmL, {-35, 0, 0}}, {kForearmR, {-35, 0, 0}}, {kSpine, {12, 0, 0}},
                     {kHead, {-8, 0, 0}}});
        c->position(kHips, t, {0, kHipHeight, 0});
    };
    // The pose between two contacts: the raised leg folds its shin to 85 while the other stays
    // nearly straight. The hips are 0.08 higher here, which makes the body bob twice per cycle.
    auto passing = [&](float t, bool leftUp) {
        Pose(*c, t, {{kLegL, {leftUp ? -10.0f : 5.0f, 0, 0}}, {kShinL, {leftUp ? 85.0f : 15.0f, 0, 0}},
                     {kLegR, {leftUp ? 5.0f : -10.0f, 0, 0}}, {kShinR, {leftUp ? 15.0f : 85.0f, 0, 0}},
                     {kArmL, {0, 0, -6}}, {kArmR, {0, 0, 6}}, {kForearmL, {-50, 0, 0}},
                     {kForearmR, {-50, 0, 0}}, {kSpine, {14, 0, 0}}, {kHead, {-10, 0, 0}}});
        c->position(kHips, t, {0, kHipHeight + 0.08f, 0});
    };
    stride(0, 1);
    // The leg that was behind must be the raised one. The right leg goes from 35 at the start
    // through -10 here to -35 at 0.3 s; raising the left one instead would break the swing.
    passing(0.15f, false);
    stride(0.3f, -1);
    passing(0.45f, true);
    stride(0.6f, 1);
    return c;
}

// Crouch, stretch with the arms thrown up, tuck, then legs apart for the landing. The hips dip by
// 0.15 and rise by 0.2 at most, so the clip shapes the body and adds little height of its own.
std::shared_ptr<engine::AnimationClip> Jump() {
    auto c = std::make_shared<engine::AnimationClip>("EnemyJump", 0.8f);
    Pose(*c, 0, {{kLegL, {-30, 0, 0}}, {kShinL, {50, 0, 0}}, {kLegR, {-30, 0, 0}}, {kShinR, {50, 0, 0}},
                 {kArmL, {30, 0, -10}}, {kArmR, {30, 0, 10}}, {kSpine, {25, 0, 0}}});
    c->position(kHips, 0, {0, kHipHeight - 0.15f, 0});
    Pose(*c, 0.15f, {{kLegL, {0, 0, 0}}, {kShinL, {5, 0, 0}}, {kLegR, {10, 0, 0}}, {kShinR, {10, 0, 0}},
                     {kArmL, {-150, 0, -15}}, {kArmR, {-150, 0, 15}}, {kSpine, {0, 0, 0}}});
    c->position(kHips, 0.15f, {0, kHipHeight, 0});
    Pose(*c, 0.4f, {{kLegL, {-70, 0, 0}}, {kShinL, {100, 0, 0}}, {kLegR, {-55, 0, 0}}, {kShinR, {95, 0, 0}},
                    {kArmL, {-110, 0, -30}}, {kArmR, {-110, 0, 30}}, {kSpine, {15, 0, 0}}});
    c->position(kHips, 0.4f, {0, kHipHeight + 0.2f, 0});
    Pose(*c, 0.8f, {{kLegL, {-20, 0, 0}}, {kShinL, {30, 0, 0}}, {kLegR, {15, 0, 0}}, {kShinR, {25, 0, 0}},
                    {kArmL, {20, 0, -6}}, {kArmR, {-20, 0, 6}}, {kSpine, {12, 0, 0}}});
    c->position(kHips, 0.8f, {0, kHipHeight, 0});
    return c;
}

// Has no position keys, so this clip leaves the hip height alone. The arms swap which one is
// raised further, -160 and -140 at 0.3 s against -140 and -165 at 0.6 s, which reads as flailing.
std::shared_ptr<engine::AnimationClip> Fall() {
    auto c = std::make_shared<engine::AnimationClip>("EnemyFall", 0.6f);
    Pose(*c, 0, {{kArmL, {-60, 0, -20}}, {kArmR, {-60, 0, 20}}, {kSpine, {5, 0, 0}}, {kLegL, {-20, 0, 0}},
                 {kLegR, {20, 0, 0}}});
    Pose(*c, 0.3f, {{kArmL, {-160, 0, -40}}, {kArmR, {-140, 0, 40}}, {kSpine, {-15, 0, 0}},
                    {kLegL, {-35, 0, -10}}, {kShinL, {40, 0, 0}}, {kLegR, {25, 0, 10}}, {kShinR, {30, 0, 0}}});
    Pose(*c, 0.6f, {{kArmL, {-140, 0, -50}}, {kArmR, {-165, 0, 35}}, {kSpine, {-10, 0, 0}},
                    {kLegL, {-25, 0, -10}}, {kShinL, {30, 0, 0}}, {kLegR, {30, 0, 10}}, {kShinR, {45, 0, 0}}});
    return c;
}

// Stunned: the chaser stumbles back, sits down and shakes its head.
std::shared_ptr<engine::AnimationClip> Stan() {
    auto c = std::make_shared<engine::AnimationClip>("EnemyStan", 1.6f);
    Pose(*c, 0, {{kSpine, {10, 0, 0}}, {kHead, {0, 0, 0}}, {kArmL, {0, 0, -6}}, {kArmR, {0, 0, 6}},
                 {kLegL, {0, 0, 0}}, {kShinL, {0, 0, 0}}, {kLegR, {0, 0, 0}}, {kShinR, {0, 0, 0}}});
    c->position(kHips, 0, {0, kHipHeight, 0});
    Pose(*c, 0.3f, {{kSpine, {-25, 0, 0}}, {kArmL, {-70, 0, -40}}, {kArmR, {-70, 0, 40}}, {kLegL, {-40, 0, 0}},
                    {kShinL, {60, 0, 0}}, {kLegR, {-30, 0, 0}}, {kShinR, {50, 0, 0}}});
    // Forward is +z for this figure, so the negative z carries the stumble backwards.
    c->position(kHips, 0.3f, {0, kHipHeight - 0.2f, -0.3f});
    // Sitting: the thighs swing forward by 85 and the shins bend back by 85, so the two cancel out
    // and the lower legs hang straight down.
    Pose(*c, 0.6f, {{kSpine, {5, 0, 0}}, {kHead, {10, 0, 20}}, {kArmL, {-150, 0, -25}}, {kArmR, {-150, 0, 25}},
                    {kForearmL, {-100, 0, 0}}, {kForearmR, {-100, 0, 0}}, {kLegL, {-85, 0, -10}},
                    {kShinL, {85, 0, 0}}, {kLegR, {-85, 0, 10}}, {kShinR, {85, 0, 0}}});
    c->position(kHips, 0.6f, {0, 0.45f, -0.4f});
    // Shakes the head at 0.85, 1.03, 1.21 and 1.39 s, starting with +20 and changing sides each
    // time. The last shake must stay before the closing key at 1.6 s.
    for (int i = 0; i < 4; ++i)
        Pose(*c, 0.85f + 0.18f * static_cast<float>(i), {{kHead, {10, i % 2 ? -20.0f : 20.0f, i % 2 ? -15.0f : 15.0f}}});
    Pose(*c, 1.6f, {{kHead, {15, 0, 0}}});
    // Repeats the seated position of 0.6 s, so the hips stay down while the head moves.
    c->position(kHips, 1.6f, {0, 0.45f, -0.4f});
    return c;
}

// The catch: a lunge with both arms reaching forward, then the grab.
std::shared_ptr<engine::AnimationClip> Attack() {
    auto c = std::make_shared<engine::AnimationClip>("EnemyAttack", 1.0f);
    // The torso, upper arms and legs start exactly as the jump clip ends; keep the two in step
    // when changing either.
    Pose(*c, 0, {{kSpine, {12, 0, 0}}, {kArmL, {20, 0, -6}}, {kArmR, {-20, 0, 6}}, {kForearmL, {-35, 0, 0}},
                 {kForearmR, {-35, 0, 0}}, {kLegL, {-20, 0, 0}}, {kShinL, {30, 0, 0}}, {kLegR, {15, 0, 0}},
                 {kShinR, {25, 0, 0}}});
    c->position(kHips, 0, {0, kHipHeight, 0});
    // The head tilts back by 25 against the spine's lean of 35, so the face is only 10 degrees
    // down and keeps looking ahead.
    Pose(*c, 0.35f, {{kSpine, {35, 0, 0}}, {kHead, {-25, 0, 0}}, {kArmL, {-95, 0, -10}}, {kArmR, {-95, 0, 10}},
                     {kForearmL, {0, 0, 0}}, {kForearmR, {0, 0, 0}}, {kLegL, {-55, 0, 0}}, {kShinL, {45, 0, 0}},
                     {kLegR, {35, 0, 0}}, {kShinR, {20, 0, 0}}});
    c->position(kHips, 0.35f, {0, kHipHeight - 0.15f, 0.5f});
    // The arms close by mirrored angles: turn and roll have opposite signs left and right. The
    // left roll goes from -10, away from the body, to 20, towards the middle.
    Pose(*c, 0.6f, {{kSpine, {25, 0, 0}}, {kArmL, {-75, 25, 20}}, {kArmR, {-75, -25, -20}},
                    {kForearmL, {-45, 0, 0}}, {kForearmR, {-45, 0, 0}}});
    c->position(kHips, 0.6f, {0, kHipHeight - 0.15f, 0.6f});
    Pose(*c, 1.0f, {{kSpine, {20, 0, 0}}, {kHead, {-10, 0, 0}}, {kArmL, {-70, 30, 25}},
                    {kArmR, {-70, -30, -25}}, {kLegL, {-40, 0, 0}}, {kLegR, {25, 0, 0}}});
    // The clip ends with the hips 0.6 ahead of the figure's origin; nothing in it brings them
    // back.
    c->position(kHips, 1.0f, {0, kHipHeight - 0.1f, 0.6f});
    return c;
}

// A slow breath with keys at 0, 1.2 and 2.4 s. Only the middle key is the inhale, so the first and
// last are equal and the clip can loop. The right arm has the same angles in each key and stays
// bent.
std::shared_ptr<engine::AnimationClip> IdleStart() {
    auto c = std::make_shared<engine::AnimationClip>("EnemyIdleStart", 2.4f);
    for (int i = 0; i <= 2; ++i) {
        float t = 1.2f * static_cast<float>(i);
        bool in = i % 2 == 1;
        Pose(*c, t, {{kSpine, {in ? 3.0f : 0.0f, 0, 0}}, {kArmL, {0, 0, in ? -10.0f : -7.0f}},
                     {kArmR, {-20, 0, 25}}, {kForearmR, {-80, 0, 0}}, {kHead, {0, in ? -6.0f : 6.0f, 0}}});
        c->position(kHips, t, {0, kHipHeight - (in ? 0.02f : 0.0f), 0});
    }
    return c;
}

// A menu idle variation: looks over both shoulders.
std::shared_ptr<engine::AnimationClip> LookAround() {
    auto c = std::make_shared<engine::AnimationClip>("EnemyLookAround", 2.0f);
    Pose(*c, 0, {{kHead, {0, 0, 0}}, {kSpine, {0, 0, 0}}});
    Pose(*c, 0.5f, {{kHead, {0, 55, 0}}, {kSpine, {0, 15, 0}}});
    // Repeats the key of 0.5 s to hold the look for half a second. Without it the head would begin
    // to turn back at once. The head is a child of the spine, so 55 and 15 add up to a turn of 70
    // degrees.
    Pose(*c, 1.0f, {{kHead, {0, 55, 0}}, {kSpine, {0, 15, 0}}});
    Pose(*c, 1.5f, {{kHead, {0, -55, 0}}, {kSpine, {0, -15, 0}}});
    Pose(*c, 2.0f, {{kHead, {0, 0, 0}}, {kSpine, {0, 0, 0}}});
    return c;
}

}  // namespace

const ChaserClips& ChaserAnimations() {
    // The order must follow the fields of ChaserClips. They all have the same type, so the
    // compiler would accept two swapped clips.
    static const ChaserClips clips{Run(), Jump(), Fall(), Stan(), Attack(), IdleStart(), LookAround()};
    return clips;
}

}  // namespace content::companions
