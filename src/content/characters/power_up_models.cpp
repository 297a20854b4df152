/*
 * Builds the models of the worn and ridden power-ups from primitive shapes, each as a template of
 * its own. Every builder creates a template root, hangs coloured parts on it and ends by adding
 * the records that tie the model to a bone of the heroes. BuildPowerUpModels runs the builders and
 * gathers their handles in one struct. PublishPowerUpModels then copies those handles into the
 * statics of Modules, so it has to run after the build and before anything reads them.
 */
#include "content/characters/attach_records.h"
#include "content/characters/character_content.h"
#include "content/characters/figure_parts.h"
#include "content/characters/hero_figure.h"
#include "platform/core/runtime.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/mesh_shapes.h"

namespace content {
namespace {

using engine::Color;
using parts::Piece;
using parts::Shiny;
namespace shapes = engine::shapes;

const Color kSilver{0.82f, 0.84f, 0.88f};

// Sneakers: bright shoes with a small wing on the outer side, one model per foot.
ObjectHandle BuildShoe(engine::Runtime& rt, bool left) {
    engine::SceneObject& shoe = rt.createTemplate(left ? "ShoeLeft" : "ShoeRight");
    Shiny(shoe, "Upper", shapes::box({0.16f, 0.12f, 0.3f}), {0.2f, 0.95f, 0.35f}, {0, 0, 0.05f});
    Piece(shoe, "Sole", shapes::box({0.17f, 0.04f, 0.31f}), {0.98f, 0.98f, 0.98f}, {0, -0.07f, 0.05f});
    // Mirrors the wing to the outer side: the left shoe gets x = -0.1 and a roll of +25, the right
    // one x = +0.1 and a roll of -25.
    float side = left ? -1.0f : 1.0f;
    Shiny(shoe, "Wing", shapes::box({0.02f, 0.14f, 0.2f}), {0.98f, 0.9f, 0.2f}, {side * 0.1f, 0.06f, -0.02f},
          {20, 0, side * -25});
    AddRecordsForAllHeroes(shoe, left ? bones::footL : bones::footR, {0, 0, 0}, {0, 0, 0}, {1.05f, 1.05f, 1.05f});
    return &shoe;
}

// The horseshoe magnet held in the right hand, poles pointing forward.
ObjectHandle BuildMagnet(engine::Runtime& rt) {
    engine::SceneObject& magnet = rt.createTemplate("Magnet");
    Color red{0.9f, 0.1f, 0.12f};
    Piece(magnet, "Bend", shapes::box({0.36f, 0.1f, 0.1f}), red, {0, 0, 0});
    Piece(magnet, "ArmL", shapes::box({0.1f, 0.1f, 0.32f}), red, {-0.13f, 0, 0.16f});
    Piece(magnet, "ArmR", shapes::box({0.1f, 0.1f, 0.32f}), red, {0.13f, 0, 0.16f});
    // The arms are 0.32 long and centred at z = 0.16, so they end at 0.32; a pole 0.1 long centred
    // at 0.37 starts exactly there. Change the arm length and the poles have to move with it.
    Shiny(magnet, "PoleL", shapes::box({0.1f, 0.1f, 0.1f}), kSilver, {-0.13f, 0, 0.37f});
    Shiny(magnet, "PoleR", shapes::box({0.1f, 0.1f, 0.1f}), kSilver, {0.13f, 0, 0.37f});
    // The hand points down the arm, so the model is turned to point its poles forward when held out.
    AddRecordsForAllHeroes(magnet, bones::handR, {0, -0.08f, 0}, {90, 0, 0}, {1, 1, 1});
    return &magnet;
}

// Hangs one flame emitter under the parent at the given x, which BuildRocket passes as the x of
// the tank. The height of -0.42 is the nozzle's -0.36 less half of its 0.12 length.
engine::SceneObject& Flame(engine::SceneObject& parent, float x) {
    engine::SceneObject& o = parent.runtime().create("Flame", &parent);
    o.setLocalPosition({x, -0.42f, 0});
    o.setLocalEuler({180, 0, 0});  // the cone of the emitter opens downwards
    o.addWith<engine::ParticleEmitter>([](engine::ParticleEmitter& e) {
        e.emissionRate = 40;
        e.lifetime = 0.3f;
        e.startSpeed = 5;
        e.spreadDegrees = 12;
        e.startSize = 0.18f;
        e.endSize = 0.02f;
        e.startColor = {1.0f, 0.75f, 0.2f, 1};
        e.endColor = {1.0f, 0.2f, 0.05f, 0};
        // At 40 particles a second living 0.3 s, about 12 are alive at once, so this cap does not
        // cut the flame short.
        e.maxParticles = 30;
    });
    return o;
}

// The jetpack on the back: two tanks with nozzles and flames.
ObjectHandle BuildRocket(engine::Runtime& rt) {
    engine::SceneObject& rocket = rt.createTemplate("Rocket");
    Piece(rocket, "Frame", shapes::box({0.4f, 0.3f, 0.08f}), {0.25f, 0.25f, 0.28f}, {0, 0, 0.02f});
    // Both sides share one body of code, and so the same child names: a search by name cannot tell
    // the left tank from the right one.
    for (float x : {-0.13f, 0.13f}) {
        Shiny(rocket, "Tank", shapes::capsule(0.1f, 0.6f, 8), kSilver, {x, 0, -0.08f});
        Piece(rocket, "Nose", shapes::cone(0.1f, 0.16f, 12), {0.9f, 0.15f, 0.1f}, {x, 0.33f, -0.08f});
        // The same kind of cone as the nose, turned upside down to flare towards the flame.
        Piece(rocket, "Nozzle", shapes::cone(0.08f, 0.12f, 12), {0.2f, 0.2f, 0.22f}, {x, -0.36f, -0.08f}, {180, 0, 0});
        Flame(rocket, x);
    }
    AddRecordsForAllHeroes(rocket, bones::back, {0, 0, -0.05f}, {0, 0, 0}, {1, 1, 1});
    return &rocket;
}

// The hoverbike the hero sits on: a long hull with seat, handlebar and a glowing underside.
ObjectHandle BuildCable(engine::Runtime& rt) {
    engine::SceneObject& bike = rt.createTemplate("Cable");
    Color hull{0.1f, 0.45f, 0.95f};
    // Capsules stand upright by default, as the rocket's tanks do, so the hull is turned by 90
    // degrees to lie along z. Its front end is at 0.1 + 2.2 / 2 = 1.2, where the lamp sits.
    Piece(bike, "Hull", shapes::capsule(0.28f, 2.2f, 12), hull, {0, 0.3f, 0.1f}, {90, 0, 0});
    Piece(bike, "Seat", shapes::box({0.34f, 0.1f, 0.5f}), {0.12f, 0.12f, 0.14f}, {0, 0.6f, -0.15f});
    Shiny(bike, "Bar", shapes::box({0.8f, 0.06f, 0.06f}), kSilver, {0, 0.95f, 0.55f});
    Piece(bike, "Stem", shapes::box({0.06f, 0.4f, 0.06f}), kSilver, {0, 0.75f, 0.5f}, {-20, 0, 0});
    Shiny(bike, "Light", shapes::sphere(0.1f, 6, 8), {1.0f, 0.95f, 0.6f}, {0, 0.35f, 1.2f});
    Shiny(bike, "Glow", shapes::box({0.4f, 0.04f, 1.8f}), {0.3f, 0.9f, 1.0f}, {0, 0.02f, 0.1f});
    // Uses the bone that also carries a ridden board, so the bike takes the board's place under
    // the hero.
    AddRecordsForAllHeroes(bike, bones::board, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    return &bike;
}

}  // namespace

PowerUpModels BuildPowerUpModels(engine::Runtime& rt) {
    PowerUpModels models;
    models.shoeLeft = BuildShoe(rt, true);
    models.shoeRight = BuildShoe(rt, false);
    models.magnet = BuildMagnet(rt);
    models.rocket = BuildRocket(rt);
    models.cable = BuildCable(rt);
    return models;
}

// Hands over the handles only, not copies of the models; a later call replaces all five.
void PublishPowerUpModels(const PowerUpModels& models) {
    Modules::itemShoeLeft = models.shoeLeft;
    Modules::itemShoeRight = models.shoeRight;
    Modules::itemMagnet = models.magnet;
    Modules::itemRocket = models.rocket;
    Modules::itemCable = models.cable;
}

}  // namespace content
