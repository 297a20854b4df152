// The speed lines, the revival burst and the board's crash splinters are built in the game scene,
// follow the hero and play when the game asks for them.
#include "character/hero_controller.h"
#include "game_fixture.h"
#include "platform/particles/particle_emitter.h"
#include "world/high_items_controller.h"

namespace {

class RunEffects : public GameFixture {
protected:
    static engine::ParticleEmitter* Emitter(const ObjectHandle& handle) {
        return handle ? handle->get<engine::ParticleEmitter>() : nullptr;
    }
};

TEST_F(RunEffects, BuiltInTheSceneAndPlayedByFlightsRevivalsAndBoardCrashes) {
    TutorialDone();
    StoredKeys(5);
    BootToMenu();
    StartRun();
    engine::ParticleEmitter* lines = Emitter(Modules::parSpeedFly);
    engine::ParticleEmitter* reborn = Emitter(Modules::parReborn);
    engine::ParticleEmitter* splinters = Emitter(Modules::parSkisCollider);
    ASSERT_TRUE(lines && reborn && splinters);
    HeroController* hero = HeroController::Main();
    ASSERT_NE(hero, nullptr);

    hero->CreateEffectItemFly(1);
    Frames(10);
    EXPECT_TRUE(lines->isEmitting());
    EXPECT_GT(lines->count(), 0u);
    hero->RemoveEffectItemFly();
    EXPECT_FALSE(lines->isEmitting());

    ASSERT_TRUE(Modules::HandleReborn());
    Frame();
    EXPECT_GT(reborn->count(), 20u) << "the revival bursts";
    // The burst happens where the hero is, wherever his lane.
    const engine::Vec3 at = Modules::parReborn->position();
    EXPECT_NEAR(at.x, Modules::mainCharacter->position().x, 1e-3f);

    hero->RebornSkis();
    Frame();
    EXPECT_GT(splinters->count(), 10u);
}

}  // namespace

namespace {
// The airborne coins of a flight ride where the flying hero can take them, never at the follow
// camera's height above him.
TEST_F(RunEffects, FlightCoinsRideWithinTheFlyingHerosReach) {
    TutorialDone();
    BootToMenu();
    auto* high = Modules::poolOthers ? Modules::poolOthers->get<HighItemsController>() : nullptr;
    HeroController* hero = HeroController::Main();
    ASSERT_TRUE(high && hero);
    for (float flight : {hero->jumpRocketHeight, hero->jumpJumperHeight, hero->jumpCableHeight}) {
        EXPECT_GE(high->heighItems, flight);
        EXPECT_LE(high->heighItems, flight + 2) << "the hero's contact volume reaches about two units up";
    }
}
}  // namespace
