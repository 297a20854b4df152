/*
 * Builds the chaser from simple shapes hung on named joints, then makes a template of it with a
 * clip player and a controller. Joints carry the motion and visuals only hang from them, so the
 * joint names and nesting form the paths that the clips address. The limbs are built by one
 * function per kind, called once for each side.
 */
#include "character/enemy_controller.h"
#include "content/companions/companion_content.h"
#include "content/companions/companion_kit.h"
#include "platform/animation/clip_player.h"
#include "platform/render/mesh_shapes.h"

namespace content::companions {
namespace {

using kit::Joint;
using kit::Paint;
using kit::Visual;
namespace shapes = engine::shapes;

// The materials of one figure. BuildChaserFigure creates a single set and passes it by reference,
// so parts of the same kind share a material.
struct Uniform {
    engine::MaterialPtr cloth = Paint("ChaserUniform", {0.12f, 0.17f, 0.36f});
    engine::MaterialPtr trousers = Paint("ChaserTrousers", {0.09f, 0.1f, 0.16f});
    engine::MaterialPtr skin = Paint("ChaserSkin", {0.86f, 0.66f, 0.5f});
    engine::MaterialPtr shoe = Paint("ChaserShoe", {0.05f, 0.05f, 0.05f});
    engine::MaterialPtr badge = Paint("ChaserBadge", {0.95f, 0.78f, 0.2f});
    engine::MaterialPtr belt = Paint("ChaserBelt", {0.2f, 0.14f, 0.08f});
};

// An arm hanging from its shoulder joint: upper arm, then the elbow joint with forearm and hand.
void Arm(engine::Runtime& rt, engine::SceneObject& spine, const Uniform& u, bool left) {
    // Left is negative x, for the arms as for the legs.
    float side = left ? -1.0f : 1.0f;
    const std::string s = left ? "L" : "R";
    engine::SceneObject& arm = Joint(rt, spine, "Arm" + s, {0.4f * side, 0.6f, 0});
    // The box is centred half its length below the joint, so its top is at the shoulder and the
    // arm swings from there. The elbow follows at the full length of 0.48.
    Visual(rt, arm, "UpperArm" + s, shapes::box({0.17f, 0.48f, 0.17f}), u.cloth, {0, -0.24f, 0});
    engine::SceneObject& fore = Joint(rt, arm, "Forearm" + s, {0, -0.48f, 0});
    Visual(rt, fore, "Sleeve" + s, shapes::box({0.15f, 0.4f, 0.15f}), u.cloth, {0, -0.2f, 0});
    // The sleeve ends at -0.4 and the hand reaches up to -0.36, so they overlap and no gap shows
    // at the wrist.
    Visual(rt, fore, "Hand" + s, shapes::sphere(0.09f, 6, 8), u.skin, {0, -0.45f, 0});
}

// A leg from its hip joint: thigh, then the knee joint with shin and shoe.
void Leg(engine::Runtime& rt, engine::SceneObject& hips, const Uniform& u, bool left) {
    float side = left ? -1.0f : 1.0f;
    const std::string s = left ? "L" : "R";
    engine::SceneObject& leg = Joint(rt, hips, "Leg" + s, {0.15f * side, -0.08f, 0});
    Visual(rt, leg, "Thigh" + s, shapes::box({0.21f, 0.5f, 0.21f}), u.trousers, {0, -0.25f, 0});
    engine::SceneObject& shin = Joint(rt, leg, "Shin" + s, {0, -0.48f, 0});
    Visual(rt, shin, "Calf" + s, shapes::box({0.19f, 0.4f, 0.19f}), u.trousers, {0, -0.2f, 0});
    // Adding up from the hips, 1.0 - 0.08 - 0.48 - 0.41 - 0.05 puts the sole at -0.02, about on
    // the ground. A change to any leg length needs the hip height changed too. The shift in z
    // points the toes forward.
    Visual(rt, shin, "Shoe" + s, shapes::box({0.2f, 0.1f, 0.32f}), u.shoe, {0, -0.41f, 0.06f});
}

}  // namespace

engine::SceneObject& BuildChaserFigure(engine::Runtime& rt, engine::SceneObject& parent) {
    Uniform u;
    engine::SceneObject& model = Joint(rt, parent, "Model", {});
    // The scale sits on the model and not on its parent, so the parent's own position stays in
    // world-sized units while the hip movement of the clips shrinks with the body.
    model.setLocalScale({kChaserScale, kChaserScale, kChaserScale});
    // Same height as kHipHeight in the clips; a difference would make the body jump when a clip
    // starts.
    engine::SceneObject& hips = Joint(rt, model, "Hips", {0, 1.0f, 0});
    Visual(rt, hips, "Pelvis", shapes::box({0.52f, 0.24f, 0.3f}), u.trousers, {0, -0.02f, 0});
    Visual(rt, hips, "Belt", shapes::box({0.56f, 0.08f, 0.33f}), u.belt, {0, 0.1f, 0});
    engine::SceneObject& spine = Joint(rt, hips, "Spine", {0, 0.12f, 0});
    Visual(rt, spine, "Chest", shapes::box({0.62f, 0.66f, 0.36f}), u.cloth, {0, 0.33f, 0});
    // The chest's front is at 0.18 and the badge spans 0.175 to 0.205, so it is sunk in slightly
    // and still stands out.
    Visual(rt, spine, "Badge", shapes::box({0.12f, 0.14f, 0.03f}), u.badge, {-0.15f, 0.48f, 0.19f});
    engine::SceneObject& head = Joint(rt, spine, "Head", {0, 0.72f, 0});
    Visual(rt, head, "Neck", shapes::cylinder(0.08f, 0.12f, 8), u.skin, {0, 0.03f, 0});
    Visual(rt, head, "Face", shapes::sphere(0.2f, 8, 10), u.skin, {0, 0.24f, 0});
    Visual(rt, head, "Cap", shapes::cylinder(0.22f, 0.14f, 12), u.cloth, {0, 0.4f, 0});
    Visual(rt, head, "Visor", shapes::box({0.3f, 0.03f, 0.16f}), u.shoe, {0, 0.34f, 0.2f});
    Visual(rt, head, "CapBadge", shapes::box({0.08f, 0.08f, 0.02f}), u.badge, {0, 0.42f, 0.22f});
    Arm(rt, spine, u, true);
    Arm(rt, spine, u, false);
    Leg(rt, hips, u, true);
    Leg(rt, hips, u, false);
    return model;
}

engine::SceneObject& BuildChaserTemplate(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("EnemyLeft");
    BuildChaserFigure(rt, root);
    const ChaserClips& clips = ChaserAnimations();
    auto& player = root.add<engine::ClipPlayer>();
    // Registers the same clips that the controller is given below, so a new controller clip
    // belongs in both places. The lookAround clip is not part of this template.
    for (const Clip& c : {clips.run, clips.jump, clips.fall, clips.stan, clips.attack, clips.idleStart})
        player.addClip(c);
    auto& chaser = root.add<EnemyController>();
    chaser.aniEnemy = &player;
    chaser.aniRun = clips.run;
    chaser.aniJump = clips.jump;
    chaser.aniFall = clips.fall;
    chaser.aniStan = clips.stan;
    chaser.aniAttack = clips.attack;
    chaser.aniIdleStart = clips.idleStart;
    chaser.pointX = kChaserStart.x;
    // Equals the z of kChaserStart, so the chaser's near depth is also its spawn depth; change the
    // two together.
    chaser.pointZNear = kChaserNearZ;
    chaser.pointZFar = kChaserFarZ;
    return root;
}

}  // namespace content::companions
