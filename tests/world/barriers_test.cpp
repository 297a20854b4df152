/*
 * Checks when a barrier shows, drives, sounds its horn and goes away. The tests build barriers in
 * the fixture's runtime and set the game state held in Modules. They then call CallStart, which
 * decides at once whether the barrier shows; moving, the horn check and hiding behind need stepped
 * frames. Modules is shared static state, so a test has to set it before the call that reads it.
 */
#include "platform/audio/sound_presets.h"
#include "platform/physics/box_collider.h"
#include "world/barrier_controller.h"
#include "world/barrier_information.h"
#include "world/item_information.h"
#include "world_fixture.h"

namespace {
// Length and chance are written before the caller runs CallStart, which decides with them. The
// near end lies at z minus half the length, so with the default length of 0 it is z itself, and a
// chance of 100 rules out a random miss.
BarrierController& MakeBarrier(engine::Runtime& rt, float z, float length = 0, int percentShow = 100) {
    auto& obj = rt.create("Barrier");
    obj.setPosition({0, 0, z});
    auto& b = obj.add<BarrierController>();
    b.lengthBarrier = length;
    b.percentShow = percentShow;
    return b;
}
}  // namespace

using BarrierTest = WorldTest;

TEST_F(BarrierTest, SafeStartZoneAppliesOutsidePlayOnly) {
    struct Case {
        StatusGame status;
        bool bonus;
        float nearEnd;
        bool shown;
    };
    const Case cases[] = {
        {StatusGame::menu, false, 30.0f, false},       {StatusGame::menu, false, 30.5f, true},
        {StatusGame::start, false, 10.0f, false},      {StatusGame::flyScene, false, 31.0f, true},
        {StatusGame::play, false, 10.0f, true},        {StatusGame::bonusEffect, true, 10.0f, true},
        {StatusGame::bonusEffect, false, 10.0f, false}, {StatusGame::over, false, 90.0f, false},
    };
    for (const Case& c : cases) {
        Modules::statusGame = c.status;
        Modules::useBonus = c.bonus;
        // Adding half the length of 10 puts the near end exactly on nearEnd: 30 gives position 35
        // and near end 30, still inside the menu's zone, while 30.5 is already outside.
        auto& b = MakeBarrier(rt, c.nearEnd + 5, 10);
        b.CallStart();
        EXPECT_EQ(b.object()->shownSelf(), c.shown) << static_cast<int>(c.status) << " at " << c.nearEnd;
        EXPECT_EQ(b.startNow, c.shown);
    }
    Modules::gameGuide = "YES";
    // The loop leaves the status at over, which hides barriers by itself, so play is restored to
    // make the guide the only reason left.
    Modules::statusGame = StatusGame::play;
    auto& guided = MakeBarrier(rt, 80);
    guided.CallStart();
    EXPECT_FALSE(guided.object()->shownSelf()) << "the guided run has no barriers";
}

TEST_F(BarrierTest, ChanceDecidesBetweenBarrierAndAlternative) {
    auto& never = MakeBarrier(rt, 60, 0, 0);
    auto& other = rt.create("Other");
    other.setShown(false);
    auto& otherItem = other.add<ItemInformation>();
    otherItem.typeItem = TypeItems::key;
    never.objectOther = &other;
    auto& always = MakeBarrier(rt, 60, 0, 100);
    for (int i = 0; i < 20; ++i) {
        // The previous round hid it, so it is shown again to make each hide the work of that
        // round's call.
        never.object()->setShown(true);
        never.CallStart();
        EXPECT_FALSE(never.object()->shownSelf());
        EXPECT_TRUE(other.shownSelf());
        EXPECT_TRUE(otherItem.startNow);
        always.CallStart();
        EXPECT_TRUE(always.object()->shownSelf());
    }
}

TEST_F(BarrierTest, FlyingHidesOnlyShortBarriers) {
    Modules::useRocket = true;
    // The limit is inclusive: a length of 3.0 counts as short, 3.1 does not.
    auto& shortOne = MakeBarrier(rt, 60, 3.0f);
    auto& longer = MakeBarrier(rt, 60, 3.1f);
    shortOne.CallStart();
    longer.CallStart();
    EXPECT_FALSE(shortOne.object()->shownSelf());
    EXPECT_TRUE(longer.object()->shownSelf());
}

TEST_F(BarrierTest, MovingBarrierStartsWithin100AndHornsOncePerPass) {
    auto& hero = rt.create("Hero");
    Modules::mainCharacter = &hero;
    auto& b = MakeBarrier(rt, 110.5f, 10);  // near end at 105.5
    b.speedMove = -1.0f;
    b.distancePlay = 70;
    auto& lights = rt.create("Lights", b.object());
    b.listLights = &lights;
    b.audioHorn = engine::synth::horn("Horn");
    engine::AudioPlayer& speaker = AddEffectPlayer(rt);
    b.CallStart();
    EXPECT_FALSE(lights.shownSelf());
    Modules::speedGame = 1.0f;
    Step(5);
    EXPECT_FLOAT_EQ(b.object()->position().z, 110.5f) << "too far to move yet";
    // Bring it to the edge: the street carries it, the barrier only adds its own drive.
    b.object()->setPosition({0, 0, 105});
    // The near end is now at 105 - 5 = 100, just inside the limit, so a drive of -1 at game speed
    // 1 takes it to 104 in one step.
    Step(1);
    EXPECT_FLOAT_EQ(b.object()->position().z, 104);
    // The horn check fires once when it comes within 70, even if the hero is in another lane then.
    hero.setPosition({5, 0, 0});
    b.object()->setPosition({0, 0, 70.5f});
    Step(1);
    // The flag says the check has been used up, not that the horn sounded: with the hero 5 across,
    // the lights stay off.
    EXPECT_TRUE(b.statusPlay);
    EXPECT_FALSE(lights.shownSelf());
    hero.setPosition({0, 0, 0});
    Step(5);
    EXPECT_FALSE(lights.shownSelf()) << "no second check in the same pass";
    EXPECT_FALSE(speaker.clip());
    // A new pass re-arms the check; in the hero's lane it fires.
    b.CallStart();
    b.object()->setPosition({0, 0, 70.5f});
    Step(1);
    EXPECT_TRUE(lights.shownSelf());
    EXPECT_EQ(speaker.clip(), b.audioHorn) << "the horn sounds on the shared effect players";
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_FLOAT_EQ(speaker.pitch, 1.0f) << "not as a coin sound";
}

TEST_F(BarrierTest, HiddenOnceFarEnoughBehind) {
    auto& b = MakeBarrier(rt, -14.0f, 10);  // near end -19
    // No extra distance is added, so the far end decides: at -14 it lies at -9 and the barrier
    // stays, at -15 it reaches -10.
    b.farMoreHide = 0;
    b.CallStart();
    Step(1);
    EXPECT_TRUE(b.object()->shownSelf());
    b.object()->setPosition({0, 0, -15.0f});  // near end -20: 10 behind plus its length
    Step(1);
    EXPECT_FALSE(b.object()->shownSelf());
}

TEST_F(BarrierTest, PartNamesItselfAsParentWhenNoneIsSet) {
    auto& part = rt.create("Part");
    auto& info = part.add<BarrierInformation>();
    EXPECT_EQ(info.parentBarrier.get(), &part);
    EXPECT_EQ(info.typeFalling, TypeFalling::back);
    EXPECT_EQ(info.typeBarrier, TypeBarrier::normal);
}
