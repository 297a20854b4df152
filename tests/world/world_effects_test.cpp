/*
 * Exercises the small components that decorate the world, each on a bare object in an otherwise
 * empty scene. A test sets the public fields, steps the runtime for a known time at 0.02 s a
 * frame, and reads the result from the object, its material or the shared render settings. Several
 * components also obey flags in Modules, such as the game status or the reduced-effect level, so
 * tests change these midway to see the effect stop. Random ranges are given equal ends where an
 * exact time is needed.
 */
#include <algorithm>

#include "platform/audio/sound_presets.h"
#include "platform/core/layers.h"
#include "platform/physics/contact.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_bend.h"
#include "world/bonus_road_down.h"
#include "world/change_height_fog.h"
#include "world/change_light_fence.h"
#include "world/check_active_main.h"
#include "world/curved_controller.h"
#include "world/destroy_particle.h"
#include "world/rotate_particle_speed.h"
#include "world/rotate_quads.h"
#include "world/rotate_sky_box.h"
#include "world_fixture.h"

using WorldEffectsTest = WorldTest;

namespace {
// Carries just the object that was touched, so contact callbacks can be called directly without
// setting up colliders or a collision.
engine::Contact ContactWith(engine::SceneObject& other) {
    engine::Contact c;
    c.otherObject = &other;
    return c;
}
}  // namespace

TEST_F(WorldEffectsTest, BonusPlatformDipsRisesThenDropsOnlyForTheHero) {
    auto& platform = rt.create("Platform");
    auto& down = platform.add<BonusRoadDown>();
    down.parentTran = &platform;
    // Equal ends fix the random delay before the drop at 0.1 s.
    down.timeFall = {0.1f, 0.1f};
    auto& stranger = rt.create("Coin");
    auto& hero = rt.create("Hero");
    hero.setLayer("QTV-Hero");
    down.onContactEnter(ContactWith(stranger));
    // The object without the hero layer must leave the platform idle, otherwise it could be gone
    // before the hero arrives.
    EXPECT_FALSE(down.statusRun);
    down.onContactEnter(ContactWith(hero));
    ASSERT_TRUE(down.statusRun);
    float lowest = 0;
    // The two flags cover the dip and the rise. The platform is followed until both are over, and
    // the lowest point is kept because the position alone ends near 0 again.
    while (down.startRunStart || down.startRunEnd) {
        Step();
        lowest = std::min(lowest, platform.position().y);
    }
    // About 0.2 s down at 16 a second, then 0.4 s back at 8 (one frame more when time rounds short).
    EXPECT_NEAR(lowest, -3.2f, 0.35f);
    EXPECT_NEAR(platform.position().y, 0, 0.5f);
    EXPECT_FALSE(down.GetStatusTrap());
    Step(7);  // 0.1 s delay
    EXPECT_TRUE(down.GetStatusTrap()) << "the hero loses the ground as the drop starts";
    down.onContactEnter(ContactWith(hero));  // a second landing does nothing
    // Runs the drop to its end, 2.2 s in all. The trap status is then off again, so it holds
    // during the fall and not after it.
    Step(110);
    EXPECT_FALSE(down.GetStatusTrap());
    EXPECT_NEAR(platform.position().y, -140, 3);
    // Re-enabled with its segment: idle again.
    platform.setShown(false);
    // Hiding and showing stands for the segment going back to the pool and out again. A platform
    // that stayed marked as run could not react to the next landing.
    platform.setShown(true);
    EXPECT_FALSE(down.statusRun);
    // Twenty landings in a row, so a chance that is not really zero has many occasions to show.
    down.percentPlay = 0;
    for (int i = 0; i < 20; ++i) down.onContactEnter(ContactWith(hero));
    EXPECT_FALSE(down.statusRun) << "with no chance a platform never moves";
}

TEST_F(WorldEffectsTest, WorldBendDriftsWithinItsLimits) {
    auto& obj = rt.create("CurvedWorld");
    auto& bend = obj.add<engine::WorldBend>();
    auto& curved = obj.add<CurvedController>();
    Step(200);
    EXPECT_EQ(bend.bendX, 0) << "limits of 0 hold the world flat";
    EXPECT_EQ(bend.bendOffsetY, 0);
    curved.maxXBend = 0.002f;
    curved.minXBend = -0.001f;
    curved.maxYBias = 30;
    curved.minYBias = 10;
    curved.speedXBend = {-0.0002f, 0.0002f};
    curved.speedYBias = {-1, 1};
    Modules::speedGame = 1.5f;
    // Both start outside the allowed range, so the first sample replaces them.
    float seenMin = 1, seenMax = -1;
    for (int i = 0; i < 3000; ++i) {
        Step();
        EXPECT_LE(bend.bendX, 0.002f);
        EXPECT_GE(bend.bendX, -0.001f);
        EXPECT_LE(bend.bendOffsetY, 30);
        seenMin = std::min(seenMin, bend.bendX);
        seenMax = std::max(seenMax, bend.bendX);
    }
    // Staying within the limits would also be true of a bend that never moved. These two checks
    // demand that it went below zero and came near its upper limit during the minute simulated.
    EXPECT_LT(seenMin, 0);
    EXPECT_GT(seenMax, 0.0015f);
    // The value is also copied to the render settings, so both places must agree.
    EXPECT_FLOAT_EQ(rt.system<engine::RenderSettings>().bendX, bend.bendX);
    float frozen = bend.bendX;
    Modules::statusGame = StatusGame::pause;
    Step(50);
    EXPECT_EQ(bend.bendX, frozen) << "the world keeps its shape outside play";
}

TEST_F(WorldEffectsTest, CurvedWorldOffHidesTheBend) {
    Modules::curvedWorld = 0;
    auto& obj = rt.create("CurvedWorld");
    obj.add<engine::WorldBend>();
    obj.add<CurvedController>();
    Step();
    EXPECT_FALSE(obj.shownSelf());
}

TEST_F(WorldEffectsTest, FogAndBackdropFollowTheBalloonHeight) {
    auto& hero = rt.create("Hero");
    Modules::mainCharacter = &hero;
    auto& cam = rt.create("Camera");
    auto& fog = cam.add<ChangeHeightFog>();
    fog.matBGFakeCity = std::make_shared<engine::Material>("City");
    auto& settings = rt.system<engine::RenderSettings>();
    Modules::statusGame = StatusGame::flyScene;
    struct Case {
        float height, start, end, alpha;
    };
    // At height 25, half of 50, everything is halved: start 70 to 35, end 130 to 65, alpha 1 to
    // 0.5. From 50 upwards start and alpha stay at 0 and the end is held at 30, so the fog keeps
    // some depth. Going from 50 back to 0 shows that the values also return on the way down.
    for (const Case& c : {Case{50, 0, 30, 0}, Case{0, 70, 130, 1}, Case{25, 35, 65, 0.5f}, Case{80, 0, 30, 0}}) {
        hero.setPosition({0, c.height, 0});
        Step();
        EXPECT_FLOAT_EQ(settings.fogStart, c.start) << c.height;
        EXPECT_FLOAT_EQ(settings.fogEnd, c.end) << c.height;
        EXPECT_FLOAT_EQ(fog.matBGFakeCity->color().a, c.alpha) << c.height;
    }
    fog.ResetValue();
    EXPECT_EQ(settings.fogStart, 70);
    EXPECT_EQ(fog.matBGFakeCity->color(), engine::Color::white());
    Modules::statusGame = StatusGame::play;
    // During a flight this height would pull the fog closer, so an unchanged 70 shows that the
    // status is what holds it.
    hero.setPosition({0, 40, 0});
    Step();
    EXPECT_EQ(settings.fogStart, 70) << "only during a balloon flight";
}

TEST_F(WorldEffectsTest, TrafficLightCycles) {
    auto red = std::make_shared<engine::Material>("Red");
    auto green = std::make_shared<engine::Material>("Green");
    auto yellow = std::make_shared<engine::Material>("Yellow");
    auto make = [&](bool withYellow) -> engine::MeshRenderer& {
        auto& obj = rt.create("Light");
        auto& mesh = obj.add<engine::MeshRenderer>(nullptr, red);
        auto& light = obj.add<ChangeLightFence>();
        light.lightRed = red;
        light.lightGreen = green;
        if (withYellow) light.lightYellow = yellow;
        // Equal ends make every phase last exactly one second.
        light.timeChange = {1, 1};
        return mesh;
    };
    auto& plain = make(false);
    auto& full = make(true);
    std::vector<std::string> plainSeen, fullSeen;
    Step(25);  // sample half-way through each phase
    for (int i = 0; i < 4; ++i) {
        Step(50);
        plainSeen.push_back(plain.material->name());
        fullSeen.push_back(full.material->name());
    }
    // Both lights begin red, before the first sample. Without a yellow material the cycle has two
    // phases; with one it has three, and the fourth sample shows it starting again.
    EXPECT_EQ(plainSeen, (std::vector<std::string>{"Green", "Red", "Green", "Red"}));
    EXPECT_EQ(fullSeen, (std::vector<std::string>{"Green", "Yellow", "Red", "Green"}));
}

TEST_F(WorldEffectsTest, DecorationsTurn) {
    EXPECT_FLOAT_EQ(RotateParticleSpeed().AngleFor(1920, 1080), -110);
    EXPECT_FLOAT_EQ(RotateParticleSpeed().AngleFor(1080, 1920), -135);
    // A height of 0 gives the portrait angle, so no usable ratio is needed for an answer.
    EXPECT_FLOAT_EQ(RotateParticleSpeed().AngleFor(800, 0), -135);

    auto& sky = rt.create("Sky");
    auto& turning = sky.add<RotateSkyBox>();
    turning.myMatSky = std::make_shared<engine::Material>("Sky");
    turning.speed = 2;
    auto& fan = rt.create("Fan");
    fan.add<RotateQuads>().speedRotate = 100;
    Step(50);
    // After one second the sky has turned by its speed of 2 and the fan by 100 degrees.
    EXPECT_NEAR(turning.myMatSky->getFloat("_Rotation"), 2.0f, 0.05f);
    EXPECT_NEAR(fan.localEuler().z, 100, 0.5f);
    Modules::reducedEffect = 2;
    float held = turning.myMatSky->getFloat("_Rotation");
    Step(50);
    EXPECT_FLOAT_EQ(turning.myMatSky->getFloat("_Rotation"), held);
}

TEST_F(WorldEffectsTest, OneShotEffectSoundsOnceAndRemovesItselfUnlessToldToStay) {
    // Two players let both sounds play side by side, so each clip and its pitch can be checked
    // separately.
    engine::AudioPlayer& first = AddEffectPlayer(rt);
    engine::AudioPlayer& second = AddEffectPlayer(rt);
    Modules::oldTimePlayCoin = -1;  // no coin sound just before
    auto& gone = rt.create("Gone");
    auto& coinEffect = gone.add<DestroyParticle>();
    // A tenth of a second is five frames, well within the twenty stepped below. The negative time
    // on the other object means it is not removed.
    coinEffect.timeMore = 0.1f;
    coinEffect.sound = engine::synth::coin("EatCoin");
    auto& stays = rt.create("Stays");
    auto& boom = stays.add<DestroyParticle>();
    boom.timeMore = -1;
    boom.listSound = {engine::synth::whoosh("Boom")};
    // A handle turns false once its object is destroyed, whereas the plain reference could no
    // longer be used.
    engine::Handle<engine::SceneObject> goneHandle(&gone), staysHandle(&stays);
    Step();
    // "EatCoin" takes the coin pitch; any other sound plays at its own pitch.
    ASSERT_TRUE(first.clip());
    EXPECT_EQ(first.clip()->name(), "EatCoin");
    EXPECT_FLOAT_EQ(first.pitch, Modules::minPitchCoin);
    ASSERT_TRUE(second.clip());
    EXPECT_EQ(second.clip()->name(), "Boom");
    EXPECT_FLOAT_EQ(second.pitch, 1.0f);
    Step(20);
    EXPECT_FALSE(goneHandle);
    EXPECT_TRUE(staysHandle);
}

// No frame is stepped here: the pool has to follow within the setShown call itself.
TEST_F(WorldEffectsTest, PoolFollowsTheMainPage) {
    auto& main = rt.create("Main");
    main.add<CheckActiveMain>();
    main.setShown(false);  // nothing happens while the pool does not exist
    auto& pool = rt.create("PoolTerrains");
    Modules::poolTerrains = &pool;
    main.setShown(true);
    main.setShown(false);
    EXPECT_FALSE(pool.shownSelf());
    main.setShown(true);
    EXPECT_TRUE(pool.shownSelf());
}
