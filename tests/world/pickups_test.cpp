/*
 * Checks pickups lying on the street and the stream of airborne coins and power-ups. CallStart
 * arms a pickup: it hides the object, swaps in its alternative, or leaves its visual hidden until
 * a later frame finds it in range ahead of the hero. The airborne tests drive HighItemsController,
 * which takes hidden coins from a pool and sets them on the last street segment while the hero
 * flies. Both parts read shared state in Modules, so each test sets it before arming or stepping.
 */
#include <algorithm>

#include "platform/particles/particle_emitter.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/move_to_magnet.h"
#include "world/play_particle.h"
#include "world_fixture.h"

namespace {
ItemInformation& MakeCoin(engine::Runtime& rt, engine::Vec3 at, bool airborne = false) {
    auto& obj = rt.create("Coin");
    obj.setPosition(at);
    // The visual has to be the first child, because VisualShown looks it up by index.
    rt.create("Visual", &obj);
    auto& item = obj.add<ItemInformation>();
    item.heightItem = airborne;
    return item;
}

bool VisualShown(const ItemInformation& item) { return item.object()->child(0)->shownSelf(); }
}  // namespace

using PickupTest = WorldTest;

TEST_F(PickupTest, CoinRevealsAtExactlyTheShowRange) {
    auto& hero = rt.create("Hero");
    Modules::mainCharacter = &hero;
    // The range is inclusive: the hero stands at 0, so 50.0 is revealed and 50.01 is not.
    auto& atRange = MakeCoin(rt, {0, 1, 50.0f});
    auto& beyond = MakeCoin(rt, {5, 1, 50.01f});
    atRange.CallStart();
    beyond.CallStart();
    EXPECT_FALSE(VisualShown(atRange)) << "armed coins wait hidden";
    Step();
    EXPECT_TRUE(VisualShown(atRange));
    EXPECT_FALSE(atRange.checkShowItems);
    EXPECT_FALSE(VisualShown(beyond));
    // Behind the hero nothing is revealed.
    hero.setPosition({0, 0, 60});
    // The coin is now 20 behind the hero, a distance that would count as in range if the sign were
    // ignored.
    beyond.object()->setPosition({5, 1, 40});
    Step();
    EXPECT_FALSE(VisualShown(beyond));
}

TEST_F(PickupTest, SafeZoneAndZeroChanceShowTheAlternative) {
    Modules::statusGame = StatusGame::menu;
    auto& nearStart = MakeCoin(rt, {0, 1, 30});
    nearStart.CallStart();
    EXPECT_FALSE(nearStart.object()->shownSelf());

    Modules::statusGame = StatusGame::play;
    auto& never = MakeCoin(rt, {0, 1, 40});
    never.percentShow = 0;
    // This alternative is a plain group without a pickup of its own, so showing it is not enough:
    // its children have to be armed one by one.
    auto& line = rt.create("CoinLine");
    line.setShown(false);
    auto& altCoin = MakeCoin(rt, {0, 1, 41});
    altCoin.object()->setParent(&line);
    altCoin.object()->setShown(false);
    never.objectOther = &line;
    never.CallStart();
    EXPECT_FALSE(never.object()->shownSelf());
    EXPECT_TRUE(line.shownSelf());
    EXPECT_TRUE(altCoin.object()->shownSelf());
    EXPECT_TRUE(altCoin.startNow) << "each child of the alternative is re-armed";
}

// The choice works both ways: in flight a ground pickup is switched off by CallStart itself, while
// on foot an airborne one never reveals its visual.
TEST_F(PickupTest, JetpackKeepsOnlyAirbornePickups) {
    Modules::useRocket = true;
    auto& ground = MakeCoin(rt, {0, 1, 40});
    auto& air = MakeCoin(rt, {0, 27, 40}, true);
    ground.CallStart();
    air.CallStart();
    EXPECT_FALSE(ground.object()->shownSelf());
    EXPECT_TRUE(air.object()->shownSelf());
    Step();
    EXPECT_TRUE(VisualShown(air));
    // On the ground an airborne pickup stays hidden.
    Modules::useRocket = false;
    auto& air2 = MakeCoin(rt, {0, 27, 40}, true);
    air2.CallStart();
    Step();
    EXPECT_FALSE(VisualShown(air2));
}

TEST_F(PickupTest, TokensNeedAnActiveMissionOrChallenge) {
    auto& missionModel = rt.createTemplate("MissionModel");
    auto& letterModel = rt.createTemplate("LetterB");
    auto makeToken = [&](TypeItems type) -> ItemInformation& {
        auto& obj = rt.create("Token");
        obj.setPosition({0, 1, 60});
        auto& item = obj.add<ItemInformation>();
        item.typeItem = type;
        return item;
    };
    auto& mission = makeToken(TypeItems::missions);
    auto& challenge = makeToken(TypeItems::challenge);
    // No mission or challenge data is set yet, so both tokens hide. That is why they are shown
    // again by hand before the second attempt.
    mission.CallStart();
    challenge.CallStart();
    EXPECT_FALSE(mission.object()->shownSelf());
    EXPECT_FALSE(challenge.object()->shownSelf());

    Modules::dataMissionsUse = "1;5;0";
    Modules::dataChallengeUse = "ABC";
    Modules::listMissions = {{nullptr, &missionModel}};
    Modules::listChallenge = {{"A", nullptr}, {"B", &letterModel}};
    Modules::listTextRequire = {"A", "B", "C"};
    // With A collected out of A, B and C, the next letter needed is B at index 1, and that is what
    // the token must offer.
    Modules::listTextColect = {"A"};
    mission.object()->setShown(true);
    challenge.object()->setShown(true);
    mission.CallStart();
    challenge.CallStart();
    ASSERT_TRUE(mission.meshShow);
    // The token gets its own copy, so the template in the catalogue is left for other tokens.
    EXPECT_EQ(mission.meshShow->name(), "MissionModel(Clone)");
    EXPECT_EQ(challenge.valueText, "B");
    EXPECT_EQ(challenge.indexText, 1);
    ASSERT_TRUE(challenge.meshShow);
    EXPECT_EQ(challenge.meshShow->parent(), challenge.object());
    // Re-arming replaces the visual instead of piling copies up.
    challenge.CallStart();
    Step();
    EXPECT_EQ(challenge.object()->childCount(), 1u);
    // A letter with no model in the catalogue leaves no token.
    Modules::listTextColect = {"A", "B"};
    challenge.CallStart();
    EXPECT_FALSE(challenge.object()->shownSelf());
}

TEST_F(PickupTest, VisualSpinsAndResetTurnsItBack) {
    auto& coin = MakeCoin(rt, {0, 1, 20});
    coin.meshShow = coin.object()->child(0);
    coin.speedRotate = 90;
    coin.CallStart();
    // Arming hid the visual, so it is shown by hand instead of waiting for the reveal.
    coin.object()->child(0)->setShown(true);
    // 50 steps of 0.02 seconds at 90 degrees a second make a quarter turn.
    Step(50);  // one second of physics steps
    EXPECT_NEAR(coin.meshShow->localEuler().y, 90, 0.5f);
    coin.ResetItem();
    EXPECT_FALSE(coin.startNow);
    EXPECT_EQ(coin.meshShow->localRotation(), engine::Quat::identity());
}

TEST_F(PickupTest, PassedPickupIsSwitchedOffTenBehind) {
    // The limit is inclusive: at -9.9 the coin stays, at exactly -10 it goes.
    auto& coin = MakeCoin(rt, {0, 1, -9.9f});
    coin.CallStart();
    Step();
    EXPECT_TRUE(coin.object()->shownSelf());
    coin.object()->setPosition({0, 1, -10});
    Step();
    EXPECT_FALSE(coin.object()->shownSelf());
}

// The airborne stream, with a chain of one long segment for the coins to ride on.
class AirborneTest : public StreetTest {
protected:
    HighItemsController* high = nullptr;
    void SetUp() override {
        StreetTest::SetUp();
        Build({{"A", 400}, {"B", 400}, {"C", 400}, {"D", 400}, {"E", 400}}, {{"A", "B", "C", "D", "E"}, {"A"}});
        terrain->ResetTerrain();
        // Stops the street's own movement, so that Advance alone decides how far the coins travel.
        terrain->numEditSpeed = 0;
        auto& others = rt.create("PoolOthers");
        Modules::poolOthers = &others;
        high = &others.add<HighItemsController>();
        // Sixty coins cover two runs of the longest length, 29, so the lane test does not run out
        // of them.
        for (int i = 0; i < 60; ++i) {
            auto& c = MakeCoin(rt, {}, true);
            c.object()->setParent(&others);
            c.object()->setShown(false);
            high->listCoins.emplace_back(&c);
        }
        // One hidden pickup of each kind, so a kind can appear at most once at a time.
        for (TypeItems t : {TypeItems::magnet, TypeItems::sneaker, TypeItems::jetpack, TypeItems::hoverbike}) {
            auto& p = MakeCoin(rt, {}, true);
            p.typeItem = t;
            p.object()->setParent(&others);
            p.object()->setShown(false);
            high->listItems.emplace_back(&p);
        }
    }
    // Moves every placed coin 5 towards the hero, as the street would.
    void Advance() {
        // Placed coins are children of the last segment, so moving it carries them along. The 5
        // units match the spacing of the stream, so each call makes room for exactly one new coin.
        terrain->listShowTerrain.back()->translate({0, 0, -5});
        Step();
    }
    std::vector<ItemInformation*> ShownItems() {
        std::vector<ItemInformation*> out;
        for (auto& i : high->listItems)
            if (i->object()->shown()) out.push_back(i.get());
        return out;
    }
};

TEST_F(AirborneTest, LaneRunsSwitchThroughHalfwayCoins) {
    Modules::useRocket = true;
    // Rules out power-ups, which would otherwise depend on chance.
    high->percentItems = 0;
    Step();
    ASSERT_TRUE(high->listCoins[0]->object()->shown());
    EXPECT_EQ(high->listCoins[0]->object()->position(), (engine::Vec3{0, 27, 50}));
    EXPECT_EQ(high->listCoins[0]->object()->parent(), terrain->listShowTerrain.back().get());
    int run = high->totalCoinLane;
    EXPECT_GE(run, 15);
    EXPECT_LE(run, 29);
    // The first step placed coin one, so run - 1 advances finish the run, and the next lane has
    // been chosen by then.
    for (int i = 1; i < run; ++i) Advance();
    EXPECT_EQ(high->indexLane == -1 || high->indexLane == 1, true) << "after the middle comes a side lane";
    int side = high->indexLane;
    Advance();
    // oldIndexCoins points at the coin placed last. For side 1 the first coin after the switch
    // lies halfway at x 2.5 and the next one in the lane at 5.
    ItemInformation* first = high->listCoins[high->oldIndexCoins].get();
    EXPECT_FLOAT_EQ(first->object()->position().x, 2.5f * side);
    Advance();
    EXPECT_FLOAT_EQ(high->listCoins[high->oldIndexCoins]->object()->position().x, 5.0f * side);
    // Landing clears the stream.
    Modules::useRocket = false;
    // One frame on foot is enough to lock the stream and hide the whole pool.
    Step();
    EXPECT_TRUE(high->lockAllItem);
    for (auto& c : high->listCoins) EXPECT_FALSE(c->object()->shownSelf());
}

TEST_F(AirborneTest, TrampolineBringsTwoPowerUpsOnTheEighthCoin) {
    Modules::useJumper = true;
    // Setting the current and the old lane alike starts the run at x -5 with no halfway coin,
    // which leaves 0 and 5 for the power-ups.
    high->indexLane = -1;
    high->oldLane = -1;
    Step();
    // One coin from the first step and six from these advances make seven, one short of the
    // power-ups.
    for (int i = 1; i < 7; ++i) Advance();
    EXPECT_TRUE(ShownItems().empty());
    Advance();  // the eighth coin of the run
    auto shown = ShownItems();
    ASSERT_EQ(shown.size(), 2u);
    std::vector<float> xs = {shown[0]->object()->position().x, shown[1]->object()->position().x};
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0, 5})) << "the two lanes other than the run's";
}

TEST_F(AirborneTest, JetpackAndHoverbikeJoinOnlyWithTheTrampoline) {
    Modules::useRocket = true;
    high->percentItems = 100;
    high->indexLane = 0;
    // The choice involves chance, so it is repeated thirty times. Each round places nine coins,
    // past the eighth where power-ups can join, and then clears the stream for a fresh start.
    for (int runs = 0; runs < 30; ++runs) {
        Step();
        for (int i = 0; i < 8; ++i) Advance();
        for (ItemInformation* item : ShownItems()) {
            EXPECT_NE(item->typeItem, TypeItems::jetpack);
            EXPECT_NE(item->typeItem, TypeItems::hoverbike);
        }
        high->ResetAllItems();
    }
}

TEST_F(PickupTest, EffectPoolsSkipBusyEffects) {
    auto& others = rt.create("PoolOthers");
    Modules::poolOthers = &others;
    auto& high = others.add<HighItemsController>();
    auto& effect = rt.create("Effect", &others);
    auto& particles = rt.create("Particles", &effect);
    particles.addWith<engine::ParticleEmitter>([](engine::ParticleEmitter& e) {
        // The effect must be idle until asked for, and then gives a single burst without looping.
        e.playOnShow = false;
        e.loop = false;
        e.bursts = {{0, 5}};
        e.emissionRate = 0;
    });
    high.listParEatCoins.emplace_back(&effect.add<PlayParticle>());
    high.PlayEffectEatCoins({1, 2, 3});
    EXPECT_EQ(effect.position(), (engine::Vec3{1, 2, 3}));
    EXPECT_TRUE(effect.get<PlayParticle>()->IsPlay());
    // No frame has passed since the first call, so the effect is still playing and must not be
    // moved away from its spot.
    high.PlayEffectEatCoins({7, 7, 7});
    EXPECT_EQ(effect.position(), (engine::Vec3{1, 2, 3})) << "the only effect is busy: skipped";
}
