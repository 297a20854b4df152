/*
 * Assembles a hero as a tree of joints hung with simple coloured shapes, sized by the look's
 * height and build. BuildHeroFigure works outwards from the body: hips, legs, chest, arms, head,
 * then the headwear. Joint names and nesting must spell the paths in hero_pose.h, because the
 * clips address joints by them. Those clips key rotations, and a position for the body alone, so
 * heroes of different heights keep their own joint offsets while sharing clips. The figure faces
 * +z with its left side at -x.
 */
#include "content/characters/hero_figure.h"

#include "content/characters/figure_parts.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh_shapes.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec3;
using parts::Joint;
using parts::Piece;
namespace shapes = engine::shapes;

const Color kEye{0.08f, 0.08f, 0.1f};
// Sides of the round limbs: the run shows the hero about 150 pixels tall, where eight smooth-shaded
// sides read as round at a third of the triangles of sixteen.
constexpr int kRoundSides = 8;

// Sizes and offsets here ignore height and build, because the head they sit on is the same size
// for every hero. The switch has no default, so a new Head value without a case leaves the head
// bare.
void BuildHeadwear(engine::SceneObject& head, const HeroLook& look) {
    using H = HeroLook::Head;
    switch (look.head) {
        case H::backwardsCap:
            Piece(head, "Cap", shapes::sphere(0.185f, 6, 10), look.top, {0, 0.24f, 0}, {0, 0, 0});
            // The visor points back, at the run camera.
            Piece(head, "Visor", shapes::box({0.22f, 0.03f, 0.16f}), look.accent, {0, 0.25f, -0.2f});
            break;
        case H::ponytail:
            Piece(head, "Hair", shapes::sphere(0.19f, 8, 12), look.hair, {0, 0.22f, -0.02f});
            Piece(head, "Ponytail", shapes::capsule(0.06f, 0.42f, kRoundSides), look.hair, {0, 0.12f, -0.24f}, {-35, 0, 0});
            Piece(head, "Scrunchie", shapes::torus(0.06f, 0.025f, 12, 6), look.accent, {0, 0.26f, -0.19f}, {60, 0, 0});
            break;
        case H::braidsFeather:
            Piece(head, "Hair", shapes::sphere(0.185f, 8, 12), look.hair, {0, 0.21f, -0.02f});
            Piece(head, "BraidL", shapes::capsule(0.045f, 0.5f, kRoundSides), look.hair, {-0.15f, 0.0f, -0.06f});
            Piece(head, "BraidR", shapes::capsule(0.045f, 0.5f, kRoundSides), look.hair, {0.15f, 0.0f, -0.06f});
            Piece(head, "Headband", shapes::torus(0.18f, 0.025f, 12, 6), look.accent, {0, 0.26f, 0});
            Piece(head, "Feather", shapes::box({0.04f, 0.3f, 0.02f}), {0.95f, 0.95f, 0.9f}, {0.05f, 0.42f, -0.16f},
                  {-15, 0, -10});
            break;
        case H::spikesHeadband:
            for (int i = 0; i < 5; ++i) {
                // Spreads five spikes evenly from x = -0.12 to 0.12 and tilts each outwards in
                // proportion: the first rolls by 14.4 degrees, the middle one by about 0, the last
                // by -14.4.
                float x = -0.12f + 0.06f * static_cast<float>(i);
                Piece(head, "Spike", shapes::cone(0.05f, 0.18f, 8), look.hair, {x, 0.33f, -0.02f},
                      {-10, 0, -x * 120});
            }
            Piece(head, "Hair", shapes::sphere(0.18f, 8, 12), look.hair, {0, 0.23f, -0.02f});
            Piece(head, "Headband", shapes::torus(0.18f, 0.03f, 12, 6), look.accent, {0, 0.24f, 0});
            Piece(head, "BandTailL", shapes::box({0.04f, 0.2f, 0.02f}), look.accent, {-0.04f, 0.14f, -0.2f}, {-30, 0, 12});
            Piece(head, "BandTailR", shapes::box({0.04f, 0.2f, 0.02f}), look.accent, {0.04f, 0.14f, -0.2f}, {-30, 0, -12});
            break;
        case H::jackal:
            // Starts inside the face, whose radius is 0.17, and reaches z = 0.31, so no gap shows
            // between them.
            Piece(head, "Snout", shapes::box({0.12f, 0.1f, 0.22f}), look.skin, {0, 0.14f, 0.2f});
            Piece(head, "EarL", shapes::cone(0.06f, 0.32f, 8), look.skin, {-0.09f, 0.45f, -0.02f}, {0, 0, 8});
            Piece(head, "EarR", shapes::cone(0.06f, 0.32f, 8), look.skin, {0.09f, 0.45f, -0.02f}, {0, 0, -8});
            Piece(head, "Headdress", shapes::box({0.4f, 0.26f, 0.1f}), look.accent, {0, 0.12f, -0.15f});
            Piece(head, "Collar", shapes::torus(0.2f, 0.04f, 12, 6), look.top, {0, -0.05f, 0});
            break;
        case H::mohawkGuitar:
            // Four blocks run front to back, from z = 0.12 to -0.15, each tipped 10 degrees
            // further back than the one before.
            for (int i = 0; i < 4; ++i)
                Piece(head, "Mohawk", shapes::box({0.05f, 0.16f, 0.09f}), look.hair,
                      {0, 0.36f, 0.12f - 0.09f * static_cast<float>(i)}, {-10.0f * static_cast<float>(i), 0, 0});
            break;
        case H::partyBuns:
            Piece(head, "Hair", shapes::sphere(0.185f, 8, 12), look.hair, {0, 0.22f, -0.02f});
            Piece(head, "BunL", shapes::sphere(0.1f, 8, 10), look.hair, {-0.16f, 0.36f, -0.02f});
            Piece(head, "BunR", shapes::sphere(0.1f, 8, 10), look.hair, {0.16f, 0.36f, -0.02f});
            Piece(head, "Shades", shapes::box({0.3f, 0.06f, 0.03f}), look.accent, {0, 0.2f, 0.17f});
            break;
    }
}

// Chains shoulder, elbow and wrist joints, so turning one carries everything below it. Lengths
// follow h and the shoulder's distance from the middle follows w, while limb thickness stays
// fixed. MakeClip doesn't key the hand, which simply follows the forearm.
void BuildArm(engine::SceneObject& chest, const HeroLook& look, bool left, float h, float w) {
    float side = left ? -1.0f : 1.0f;
    const char* armName = left ? "ArmL" : "ArmR";
    engine::SceneObject& arm = Joint(chest, armName, {side * 0.27f * w, 0.5f * h, 0});
    Piece(arm, "Sleeve", shapes::capsule(0.075f, 0.38f * h, kRoundSides), look.top, {0, -0.17f * h, 0});
    engine::SceneObject& fore = Joint(arm, left ? "ForeArmL" : "ForeArmR", {0, -0.34f * h, 0});
    Piece(fore, "ForeArm", shapes::capsule(0.06f, 0.32f * h, kRoundSides), look.skin, {0, -0.14f * h, 0});
    // "HandR" must stay equal to bones::handR, the name attachments use.
    engine::SceneObject& hand = Joint(fore, left ? "HandL" : "HandR", {0, -0.3f * h, 0});
    Piece(hand, "Hand", shapes::sphere(0.07f, 4, 6), look.skin);
}

void BuildLeg(engine::SceneObject& hips, const HeroLook& look, bool left, float h, float w) {
    float side = left ? -1.0f : 1.0f;
    engine::SceneObject& leg = Joint(hips, left ? "LegL" : "LegR", {side * 0.11f * w, -0.05f, 0});
    Piece(leg, "Thigh", shapes::capsule(0.09f, 0.46f * h, kRoundSides), look.bottom, {0, -0.22f * h, 0});
    engine::SceneObject& shin = Joint(leg, left ? "ShinL" : "ShinR", {0, -0.45f * h, 0});
    Piece(shin, "Shin", shapes::capsule(0.075f, 0.42f * h, kRoundSides), look.bottom, {0, -0.2f * h, 0});
    engine::SceneObject& foot = Joint(shin, left ? bones::footL : bones::footR, {0, -0.42f * h, 0});
    Piece(foot, "Shoe", shapes::box({0.14f, 0.1f, 0.28f}), look.shoes, {0, -0.02f, 0.05f});
    Piece(foot, "Sole", shapes::box({0.15f, 0.03f, 0.29f}), look.accent, {0, -0.07f, 0.05f});
}

}  // namespace

engine::SceneObject& BuildHeroFigure(engine::SceneObject& root, const HeroLook& look) {
    float h = look.height;
    float w = look.build;
    // Rests at the origin because MakeClip keys this joint's position as {0, bodyY, 0}, which
    // leaves no room for a rest offset.
    engine::SceneObject& body = Joint(root, "Body", {});
    // Just under the soles, so a ridden deck carries the feet instead of hiding them.
    Joint(body, bones::board, {0, 0.08f, 0});

    engine::SceneObject& hips = Joint(body, "Hips", {0, 0.95f * h, 0});
    Piece(hips, "Pelvis", shapes::box({0.34f * w, 0.2f, 0.22f}), look.bottom);
    // Hangs from the hips rather than a leg, so it keeps its shape while the thighs swing.
    if (look.skirt) Piece(hips, "Skirt", shapes::cone(0.3f * w, 0.38f, 14), look.bottom, {0, -0.22f, 0});
    BuildLeg(hips, look, true, h, w);
    BuildLeg(hips, look, false, h, w);

    engine::SceneObject& chest = Joint(hips, "Chest", {0, 0.08f * h, 0});
    Piece(chest, "Torso", shapes::box({0.42f * w, 0.55f * h, 0.24f}), look.top, {0, 0.3f * h, 0});
    // A stripe across the back so the hero reads from behind, where the run camera sees it.
    Piece(chest, "BackStripe", shapes::box({0.43f * w, 0.08f, 0.02f}), look.accent, {0, 0.36f * h, -0.125f});
    // Lies behind both the torso's back face at z = -0.12 and the stripe's at -0.135.
    Joint(chest, bones::back, {0, 0.32f * h, -0.14f});
    BuildArm(chest, look, true, h, w);
    BuildArm(chest, look, false, h, w);
    // Hung from the chest, not added in BuildHeadwear, so head nods and turns don't swing it. The
    // neck's centre is 0.2 left of and 0.35h above the guitar's, a slant of about 30 degrees at h
    // = 1 that matches the roll of both pieces.
    if (look.head == HeroLook::Head::mohawkGuitar) {
        Piece(chest, "Guitar", shapes::box({0.3f, 0.42f, 0.07f}), {0.75f, 0.12f, 0.1f}, {0.05f, 0.25f * h, -0.2f},
              {0, 0, 30});
        Piece(chest, "GuitarNeck", shapes::box({0.06f, 0.5f, 0.04f}), {0.3f, 0.2f, 0.1f}, {-0.15f, 0.6f * h, -0.2f},
              {0, 0, 30});
    }

    // At h = 1 this joint is at 0.95 + 0.08 + 0.62 = 1.65 and the face's top is 0.35 higher,
    // giving the 2 units HeroLook mentions.
    engine::SceneObject& head = Joint(chest, "Head", {0, 0.62f * h, 0});
    Piece(head, "Neck", shapes::cylinder(0.07f, 0.12f, 8), look.skin, {0, 0.02f, 0});
    Piece(head, "Face", shapes::sphere(0.17f, 8, 12), look.skin, {0, 0.18f, 0});
    Piece(head, "EyeL", shapes::sphere(0.025f, 4, 6), kEye, {-0.06f, 0.2f, 0.15f});
    Piece(head, "EyeR", shapes::sphere(0.025f, 4, 6), kEye, {0.06f, 0.2f, 0.15f});
    BuildHeadwear(head, look);
    return body;
}

}  // namespace content
