/*
 * Assembles the models from primitive shapes under named joints and moves them with keyframe clips
 * that find a joint by its path, so renaming a joint means changing its clip path too. The box and
 * the glow share one pattern: a looping idle state, left on a trigger for a clip that plays once.
 * The prizes have a single looping spin and the burst a single one-shot clip, with no trigger for
 * either. Tilts that must survive an animation sit on a joint the clip does not key.
 */
#include "content/progression/box_models.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/companions/companion_kit.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_shapes.h"
#include "progression/item_bonus_information.h"
#include "progression/rotate_z_models.h"

namespace content::box_models {
namespace {

namespace kit = companions::kit;
namespace shapes = engine::shapes;
using engine::Color;
using engine::Vec3;
using Clip = std::shared_ptr<engine::AnimationClip>;

// Materials are shared by name and kept for the life of the program. The colour counts on the
// first call for a name; a later call with the same name and another colour gets the first
// material back.
engine::MaterialPtr Glass(const std::string& name, Color color) {
    static std::map<std::string, engine::MaterialPtr> made;
    // Indexing inserts a null entry for a new name, and the reference lets the code below fill
    // that entry in place.
    engine::MaterialPtr& slot = made[name];
    if (!slot) {
        slot = std::make_shared<engine::Material>(name, color);
        slot->setUnlit(true);
        slot->setTransparent(true);
        slot->setDoubleSided(true);
    }
    return slot;
}

// A state machine that idles in `idle` (may be empty) and plays `open` once on "TriOpen".
void OpenOnTrigger(engine::SceneObject& obj, Clip idle, Clip open, const char* openState) {
    // The two clips differ in their last flag: the idle repeats, while the opening clip runs
    // through a single time.
    auto& sm = obj.add<engine::AnimationStateMachine>();
    sm.addState({"Idle", std::move(idle), 1, true});
    sm.addState({openState, std::move(open), 1, false});
    sm.addTransition({"", openState, {engine::TransitionCondition::onTrigger("TriOpen")}, -1, 0, true});
}

// A slow turn about the vertical axis, for the prize models.
Clip Spin(const char* path) {
    // Keys stand a quarter turn apart at seconds 0 to 4, from 0 to 360 degrees. The last pose
    // looks the same as the first, so the loop has no visible jump.
    auto clip = std::make_shared<engine::AnimationClip>("PrizeSpin", 4.0f);
    for (int k = 0; k <= 4; ++k) clip->euler(path, static_cast<float>(k), {0, 90.0f * k, 0});
    return clip;
}

// Common base of the five prizes. The code goes into both codeItem and indexInfo, and the pair of
// numbers goes into valueItem, for example 100 and 1000 for coins.
engine::SceneObject& PrizeRoot(engine::Runtime& rt, const std::string& name, int code, engine::Vec2 range) {
    engine::SceneObject& root = rt.createTemplate(name);
    root.addWith<ItemBonusInformation>([&](ItemBonusInformation& i) {
        i.codeItem = code;
        i.indexInfo = code;
        i.valueItem = range;
    });
    // The models are built around one unit in size; this brings them to canvas units, so a coin of
    // radius 0.42 becomes 42.
    root.setLocalScale({100, 100, 100});
    return root;
}

// The state machine sits on the root but its clip turns the child "Model", which leaves the root's
// own position, rotation and scale free. Parts must hang under the returned joint to take part in
// the spin.
engine::SceneObject& Model(engine::Runtime& rt, engine::SceneObject& root) {
    engine::SceneObject& model = kit::Joint(rt, root, "Model", {});
    auto& sm = root.add<engine::AnimationStateMachine>();
    sm.addState({"Spin", Spin("Model"), 1, true});
    return model;
}

ObjectHandle Coins(engine::Runtime& rt) {
    engine::SceneObject& root = PrizeRoot(rt, "PrizeCoins", 0, {100, 1000});
    engine::SceneObject& model = Model(rt, root);
    auto gold = kit::Paint("PrizeGold", Color(1.0f, 0.78f, 0.15f));
    auto rim = kit::Paint("PrizeGoldRim", Color(0.85f, 0.55f, 0.08f));
    for (int i = 0; i < 3; ++i) {
        // The coins land at x -0.55, 0 and 0.55. The odd index lifts the middle one from 0.1 to
        // 0.35, and the outer two lean 12 degrees to either side.
        const float x = (static_cast<float>(i) - 1) * 0.55f;
        engine::SceneObject& coin = kit::Visual(rt, model, "Coin", shapes::cylinder(0.42f, 0.1f, 28), gold,
                                                {x, 0.1f + 0.25f * static_cast<float>(i % 2), 0}, {90, 0, 12.0f * (i - 1)});
        // The rim is a child of its coin, so it takes over the coin's place and tilt and needs no
        // offset of its own.
        kit::Visual(rt, coin, "Rim", shapes::torus(0.42f, 0.05f, 28, 8), rim, {0, 0, 0});
    }
    return &root;
}

ObjectHandle Keys(engine::Runtime& rt) {
    engine::SceneObject& root = PrizeRoot(rt, "PrizeKeys", 1, {1, 3});
    engine::SceneObject& model = Model(rt, root);
    auto blue = kit::Paint("PrizeKeyBlue", Color(0.35f, 0.65f, 1.0f));
    // The ring is centred at 0.5 with radius 0.3, so its lower side lies near 0.2. The shaft,
    // centred at -0.15 and 1 long, reaches up to 0.35 and overlaps it, leaving no gap.
    kit::Visual(rt, model, "Bow", shapes::torus(0.3f, 0.09f, 24, 8), blue, {0, 0.5f, 0}, {90, 0, 0});
    kit::Visual(rt, model, "Shaft", shapes::box({0.14f, 1.0f, 0.12f}, Color::white()), blue, {0, -0.15f, 0});
    // Both teeth begin at x 0.05 (0.18 - 0.13 and 0.15 - 0.1), just inside the shaft's side at
    // 0.07, so they stay joined to it when their lengths differ.
    kit::Visual(rt, model, "ToothA", shapes::box({0.26f, 0.1f, 0.12f}, Color::white()), blue, {0.18f, -0.55f, 0});
    kit::Visual(rt, model, "ToothB", shapes::box({0.2f, 0.1f, 0.12f}, Color::white()), blue, {0.15f, -0.35f, 0});
    return &root;
}

ObjectHandle Hoverboards(engine::Runtime& rt) {
    engine::SceneObject& root = PrizeRoot(rt, "PrizeHoverboards", 2, {1, 3});
    engine::SceneObject& model = Model(rt, root);
    auto deck = kit::Paint("PrizeDeck", Color(1.0f, 0.42f, 0.85f));
    auto stripe = kit::Paint("PrizeDeckStripe", Color(0.98f, 0.98f, 0.98f));
    auto glow = kit::Paint("PrizeDeckGlow", Color(0.4f, 0.9f, 1.0f), true);
    // The 35 degree lean needs this extra joint: the spin clip writes the rotation of "Model" and
    // would overwrite a tilt set there.
    engine::SceneObject& board = kit::Joint(rt, model, "Board", {});
    board.setLocalEuler({0, 0, 35});
    kit::Visual(rt, board, "Deck", shapes::capsule(0.22f, 1.5f, 20), deck, {}, {0, 0, 90});
    kit::Visual(rt, board, "Stripe", shapes::box({1.2f, 0.06f, 0.46f}), stripe, {0, 0.2f, 0});
    kit::Visual(rt, board, "Jet", shapes::sphere(0.12f), glow, {-0.7f, -0.2f, 0});
    return &root;
}

ObjectHandle HeadStarts(engine::Runtime& rt) {
    engine::SceneObject& root = PrizeRoot(rt, "PrizeHeadStarts", 3, {1, 2});
    engine::SceneObject& model = Model(rt, root);
    auto body = kit::Paint("PrizeRocket", Color(0.92f, 0.92f, 0.95f));
    auto red = kit::Paint("PrizeRocketRed", Color(0.95f, 0.3f, 0.2f));
    auto flame = kit::Paint("PrizeFlame", Color(1.0f, 0.65f, 0.15f), true);
    // As with the board, the lean gets its own joint below the spinning one.
    engine::SceneObject& rocket = kit::Joint(rt, model, "Rocket", {});
    rocket.setLocalEuler({0, 0, -25});
    kit::Visual(rt, rocket, "Body", shapes::cylinder(0.26f, 1.0f, 20), body, {});
    kit::Visual(rt, rocket, "Nose", shapes::cone(0.26f, 0.45f, 20), red, {0, 0.72f, 0});
    // Three fins stand 120 degrees apart on a circle of radius 0.28, just outside the body's 0.26.
    // The position given to Visual is replaced right after by the one worked out from the angle;
    // fin 1, for example, ends at x -0.14, z 0.24.
    for (int i = 0; i < 3; ++i)
        kit::Visual(rt, rocket, "Fin", shapes::box({0.06f, 0.35f, 0.3f}), red, {0, -0.4f, 0}, {0, 120.0f * i, 0})
            .setLocalPosition({0.28f * std::cos(engine::kDegToRad * 120.0f * i), -0.4f, 0.28f * std::sin(engine::kDegToRad * 120.0f * i)});
    // Turned by 180 degrees, the cone points down, away from the body's lower end at -0.5.
    kit::Visual(rt, rocket, "Flame", shapes::cone(0.18f, 0.4f, 16), flame, {0, -0.7f, 0}, {180, 0, 0});
    return &root;
}

ObjectHandle ScoreBoosters(engine::Runtime& rt) {
    engine::SceneObject& root = PrizeRoot(rt, "PrizeScoreBoosters", 4, {1, 2});
    engine::SceneObject& model = Model(rt, root);
    auto gem = kit::Paint("PrizeBooster", Color(1.0f, 0.85f, 0.2f), true);
    auto ring = kit::Paint("PrizeBoosterRing", Color(0.55f, 0.35f, 0.95f));
    kit::Visual(rt, model, "Gem", shapes::sphere(0.38f, 14, 18), gem, {});
    // The two rings have the same size and tip, and differ by 60 degrees about z, so they cross
    // around the gem. Their radius of 0.62 clears the gem's 0.38.
    kit::Visual(rt, model, "RingA", shapes::torus(0.62f, 0.06f, 32, 8), ring, {}, {70, 0, 0});
    kit::Visual(rt, model, "RingB", shapes::torus(0.62f, 0.06f, 32, 8), ring, {}, {70, 0, 60});
    return &root;
}

}  // namespace

engine::SceneObject& BuildMysteryBox(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("MysteryBox");
    root.setLocalPosition({0, 10, 0});
    root.setLocalScale({150, 150, 150});
    engine::SceneObject& box = kit::Joint(rt, root, "Box", {});
    // The idle clip below keys this same rotation at its start and end, because a clip sets the
    // whole angle and does not add to it. Change the pose in both places.
    box.setLocalEuler({-22, 35, 0});
    auto purple = kit::Paint("BoxPurple", Color(0.55f, 0.25f, 0.85f));
    auto gold = kit::Paint("BoxGold", Color(1.0f, 0.78f, 0.18f));
    kit::Visual(rt, box, "Body", shapes::box({1, 0.8f, 1}), purple, {0, -0.1f, 0});
    // The bands are 0.02 larger than the body, so they stand 0.01 proud on each side and their
    // faces do not coincide with the purple ones.
    kit::Visual(rt, box, "BandX", shapes::box({1.02f, 0.82f, 0.18f}), gold, {0, -0.1f, 0});
    kit::Visual(rt, box, "BandZ", shapes::box({0.18f, 0.82f, 1.02f}), gold, {0, -0.1f, 0});
    // The lid is a joint of its own so that it can fly off separately, yet as a child of "Box" it
    // still follows the box's wobble and scale.
    engine::SceneObject& lid = kit::Joint(rt, box, "Lid", {0, 0.38f, 0});
    kit::Visual(rt, lid, "Top", shapes::box({1.12f, 0.24f, 1.12f}), purple, {});
    kit::Visual(rt, lid, "TopBandX", shapes::box({1.14f, 0.26f, 0.18f}), gold, {});
    kit::Visual(rt, lid, "TopBandZ", shapes::box({0.18f, 0.26f, 1.14f}), gold, {});
    kit::Visual(rt, lid, "BowA", shapes::torus(0.16f, 0.05f, 16, 6), gold, {-0.12f, 0.2f, 0}, {0, 0, 60});
    kit::Visual(rt, lid, "BowB", shapes::torus(0.16f, 0.05f, 16, 6), gold, {0.12f, 0.2f, 0}, {0, 0, -60});

    // Idle: a little hop and wobble asking for the tap. Open: the lid flies off, the box shrinks away.
    auto idle = std::make_shared<engine::AnimationClip>("BoxIdle", 1.2f);
    // The hop peaks at 0.3 s, 0.08 high or 12 canvas units at the root's scale of 150. From 0.6 s
    // to 1.2 s the box stays down, a pause before the loop repeats.
    idle->position("Box", 0, {0, 0, 0}).position("Box", 0.3f, {0, 0.08f, 0}).position("Box", 0.6f, {0, 0, 0}).position("Box", 1.2f, {0, 0, 0});
    idle->euler("Box", 0, {-22, 35, 0}).euler("Box", 0.3f, {-22, 35, 6}).euler("Box", 0.6f, {-22, 35, -4}).euler("Box", 1.2f, {-22, 35, 0});
    auto open = std::make_shared<engine::AnimationClip>("BoxOpen", 0.4f);
    // The flight starts from the lid's resting height of 0.38, so this key must match the joint's
    // offset or the lid would jump when the clip begins.
    open->position("Box/Lid", 0, {0, 0.38f, 0}).position("Box/Lid", 0.4f, {0.4f, 1.6f, 0});
    open->euler("Box/Lid", 0, {0, 0, 0}).euler("Box/Lid", 0.4f, {0, 0, -50});
    // The box squashes wide and flat until 0.15 s, then shrinks to a twentieth. The lid shrinks
    // along with it, since its offsets are scaled by the box.
    open->scale("Box", 0, {1, 1, 1}).scale("Box", 0.15f, {1.15f, 0.85f, 1.15f}).scale("Box", 0.4f, {0.05f, 0.05f, 0.05f});
    OpenOnTrigger(root, idle, open, "Open");
    return root;
}

engine::SceneObject& BuildAura(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("EffectAura");
    root.setLocalPosition({0, 20, 160});
    root.setLocalScale({1, 1, 1});
    engine::SceneObject& rays = kit::Joint(rt, root, "Rays", {});
    rays.setLocalScale({1, 1, 1});
    auto ray = Glass("AuraRay", Color(1.0f, 0.8f, 0.25f, 0.7f));
    auto core = Glass("AuraCore", Color(1.0f, 0.93f, 0.6f, 0.6f));
    // Twelve arms at 30 degree steps fill the circle. Each ray is 230 long and centred 140 out, so
    // it runs from 25 to 255; the core disc of radius 95 covers the inner ends.
    for (int i = 0; i < 12; ++i) {
        engine::SceneObject& arm = kit::Joint(rt, rays, "Arm", {});
        arm.setLocalEuler({0, 0, 30.0f * i});
        kit::Visual(rt, arm, "Ray", shapes::quad(40, 230), ray, {0, 140, 0});
    }
    kit::Visual(rt, rays, "Core", shapes::cylinder(95, 1, 40), core, {}, {90, 0, 0});
    // The turning belongs to this component and the size to the clips. The clips key scale alone
    // on "Rays", so the two do not overwrite each other.
    rays.addWith<RotateZModels>([](RotateZModels& r) {
        r.speedRotate = 24;
        r.startStatus = true;
    });
    // The glow waits small and pops open when the prize appears.
    auto idle = std::make_shared<engine::AnimationClip>("AuraIdle", 1.0f);
    idle->scale("Rays", 0, {0.55f, 0.55f, 1}).scale("Rays", 1.0f, {0.55f, 0.55f, 1});
    auto open = std::make_shared<engine::AnimationClip>("AuraOpen", 0.35f);
    // The glow drops to 0.2, below its idle size of 0.55, then overshoots to 1.2 at 0.25 s and
    // settles at 1, which reads as a pop.
    open->scale("Rays", 0, {0.2f, 0.2f, 1}).scale("Rays", 0.25f, {1.2f, 1.2f, 1}).scale("Rays", 0.35f, {1, 1, 1});
    OpenOnTrigger(root, idle, open, "Open");
    return root;
}

// There is no idle state here: the burst is the machine's single state, so the effect has no
// waiting pose to show before it plays.
engine::SceneObject& BuildExplosion(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("EffectExplosion");
    engine::SceneObject& sparks = kit::Joint(rt, root, "Sparks", {});
    auto spark = kit::Paint("BurstSpark", Color(1.0f, 0.9f, 0.4f), true);
    auto pink = kit::Paint("BurstPink", Color(1.0f, 0.45f, 0.85f), true);
    // Each spark flies out from the box along its own ray and shrinks away.
    auto clip = std::make_shared<engine::AnimationClip>("Burst", 0.8f);
    for (int i = 0; i < 16; ++i) {
        const float a = engine::kDegToRad * 22.5f * i;
        const Vec3 dir{std::cos(a), std::sin(a), 0};
        // Each spark needs a name of its own, because the clip finds it by path, such as
        // "Sparks/Spark3".
        const std::string name = "Spark" + std::to_string(i);
        kit::Visual(rt, sparks, name, shapes::box({14, 14, 14}), i % 2 ? spark : pink, dir * 30, {0, 0, 22.5f * i});
        const std::string path = "Sparks/" + name;
        const float reach = i % 2 ? 230.0f : 170.0f;
        // A spark covers 85 percent of its reach in the first 0.5 s and the rest in 0.3 s, so it
        // slows down. An odd one goes from 30 to 195.5 and then to 230, while even ones stop at
        // 170.
        clip->position(path, 0, dir * 30).position(path, 0.5f, dir * reach * 0.85f).position(path, 0.8f, dir * reach);
        clip->scale(path, 0, {0.6f, 0.6f, 0.6f}).scale(path, 0.25f, {1.2f, 1.2f, 1.2f}).scale(path, 0.8f, {0.01f, 0.01f, 0.01f});
    }
    auto& sm = root.add<engine::AnimationStateMachine>();
    sm.addState({"Burst", clip, 1, false});
    return root;
}

// The order is a rule: the prize at index i carries code i, from coins at 0 to score boosters at
// 4. Moving an entry without changing its code would break that match.
std::vector<ObjectHandle> BuildPrizes(engine::Runtime& rt) {
    return {Coins(rt), Keys(rt), Hoverboards(rt), HeadStarts(rt), ScoreBoosters(rt)};
}

}  // namespace content::box_models
