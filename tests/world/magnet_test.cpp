/*
 * Checks how attractors hung on the hero claim coins, fly them in and credit them. An attractor's
 * periodic search adds a MoveToMagnet to a coin it takes. That component carries the coin to the
 * hero, and on arrival the coin is counted in Modules, hidden and put back under its street
 * segment. The tests tell the stages apart by the component's presence, the coin's parent and the
 * counter. A step is 0.02 seconds and searches are a tenth of a second apart, so waits of six
 * steps or more cover at least one search.
 */
#include "platform/physics/sphere_collider.h"
#include "platform/ui/ui_text.h"
#include "world/item_information.h"
#include "world/magnet_controller.h"
#include "world/move_to_magnet.h"
#include "world_fixture.h"

namespace {
class MagnetTest : public WorldTest {
protected:
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* street = nullptr;

    void SetUp() override {
        WorldTest::SetUp();
        hero = &rt.create("Hero");
        hero->setPosition({0, 1, 0});
        Modules::mainCharacter = hero;
        street = &rt.create("Segment");
        auto& hud = rt.create("CoinText");
        Modules::textCoinPlay = &hud.add<engine::UiText>();
    }

    // A revealed coin on the street.
    ItemInformation& Coin(engine::Vec3 at, bool revealed = true) {
        // The segment is the parent so that a test can see the coin leave it in flight and return
        // to it afterwards.
        auto& obj = rt.create("Coin", street);
        obj.setPosition(at);
        auto& visual = rt.create("Visual", &obj);
        obj.addWith<engine::SphereCollider>([](engine::SphereCollider& c) {
            c.setRadius(0.5f);
            c.setTrigger(true);
        });
        auto& item = obj.add<ItemInformation>();
        // Arming hides the visual and starts the wait for the reveal, so the revealed state has to
        // be forced after this call; set earlier, it would be undone.
        item.CallStart();
        if (revealed) visual.setShown(true);
        item.checkShowItems = !revealed;
        return item;
    }

    MagnetController& Attractor(TypeMagnet type, float radius, engine::SceneObject* parent = nullptr) {
        // Without an explicit parent the attractor hangs on the hero and follows when a test moves
        // him.
        auto& obj = rt.create("Attractor", parent ? parent : hero);
        auto& m = obj.add<MagnetController>();
        m.typeMagnet = type;
        m.radiusMagnet = radius;
        return m;
    }

    // The component exists only while a coin is in flight, so this turns false again after
    // delivery or a dropped flight.
    static bool Claimed(const ItemInformation& c) { return c.object()->get<MoveToMagnet>() != nullptr; }
};
}  // namespace

TEST_F(MagnetTest, MagnetPullsRevealedCoinsAndCreditsThemOnArrival) {
    auto& m = Attractor(TypeMagnet::magnet, 10);
    m.speedMove = 0.5f;
    m.radiusEnd = 0.5f;
    auto& coin = Coin({3, 1, 6});
    // At about 3.6 units it is well inside the radius of 10, so only its hidden visual can keep it
    // from being claimed.
    auto& hidden = Coin({-3, 1, -2}, false);  // behind the hero: never revealed
    Step(8);
    ASSERT_TRUE(Claimed(coin));
    EXPECT_FALSE(Claimed(hidden)) << "a coin whose visual is not revealed yet is left alone";
    EXPECT_EQ(coin.object()->parent(), nullptr) << "the coin no longer travels with the street";
    EXPECT_FALSE(coin.object()->get<engine::SphereCollider>()->enabled());
    Step(40);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_EQ(Modules::textCoinPlay->text, "1");
    EXPECT_FALSE(Claimed(coin));
    EXPECT_FALSE(coin.object()->shownSelf());
    EXPECT_FALSE(coin.startNow);
    EXPECT_EQ(coin.object()->parent(), street) << "back under its segment for the next re-arm";
    EXPECT_TRUE(coin.object()->get<engine::SphereCollider>()->enabled());
}

// The search runs every tenth of a second from whenever the attractor appears, not only at the start.
TEST_F(MagnetTest, AnAttractorShownTwoSecondsIntoARunStillPulls) {
    // 105 steps of 0.02 seconds make 2.1 seconds, past the two the next line asks for.
    Step(105);
    ASSERT_GT(rt.time().time, 2.0);
    for (TypeMagnet type : {TypeMagnet::magnet, TypeMagnet::hoverboard}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto& m = Attractor(type, 10);
        auto& coin = Coin({0, 0.5f, -1});  // under and just behind the hero: every kind takes it
        Step(8);
        EXPECT_TRUE(Claimed(coin));
        // Both objects go before the next type is tried, so that the old attractor cannot claim
        // the new coin.
        m.object()->destroy();
        coin.object()->destroy();
        Step(1);
    }
}

TEST_F(MagnetTest, OnlyTheStrongestAttractorWorks) {
    auto& magnet = Attractor(TypeMagnet::magnet, 10);
    auto& sneaker = Attractor(TypeMagnet::sneaker, 10);
    auto& board = Attractor(TypeMagnet::hoverboard, 10);
    // The magnet's object is hidden and cannot take the coin itself, so the first half shows that
    // the useMagnet flag alone holds the others back.
    magnet.object()->setShown(false);
    // A coin under and behind the hero: what the sneakers and the board collect.
    auto& coin = Coin({0, 0.2f, -1});
    Modules::useMagnet = true;
    Modules::usePower = true;
    Step(10);
    EXPECT_FALSE(Claimed(coin)) << "with the magnet on, the other two stand down";
    Modules::useMagnet = false;
    Step(10);
    ASSERT_TRUE(Claimed(coin));
    // Both remaining attractors hang on the hero, so this proves where the coin flies, not which
    // of the two claimed it.
    EXPECT_EQ(coin.object()->get<MoveToMagnet>()->myMagnet.get(), hero);
    (void)sneaker;
    (void)board;
}

TEST_F(MagnetTest, SneakerTakesOnlyCoinsJumpedOverInItsLane) {
    Attractor(TypeMagnet::sneaker, 10);
    hero->setPosition({0, 3, 0});
    // All four coins lie within the radius of 10, and each refused one breaks a single condition:
    // ahead of the hero, 5 across, or higher than his 3.
    auto& ahead = Coin({0, 1, 3});
    auto& otherLane = Coin({5, 1, -2});
    auto& edge = Coin({0.5f, 1, -2});
    auto& above = Coin({0, 4, -2});
    Step(10);
    EXPECT_FALSE(Claimed(ahead));
    EXPECT_FALSE(Claimed(otherLane));
    EXPECT_TRUE(Claimed(edge)) << "within 0.5 across counts as the hero's lane";
    EXPECT_FALSE(Claimed(above));
}

TEST_F(MagnetTest, BigRadiusIgnoresCoinsNotYetRevealed) {
    Attractor(TypeMagnet::magnet, 80);
    auto& far = Coin({0, 1, 60}, false);
    // Runs the reveal check directly; at 60 ahead the coin is beyond the show range and stays
    // hidden, although the radius of 80 reaches it.
    far.UpdateShowItems();
    Step(10);
    EXPECT_FALSE(Claimed(far));
}

TEST_F(MagnetTest, GameOverDropsCoinsInFlightWithoutCredit) {
    auto& m = Attractor(TypeMagnet::magnet, 10);
    // The flight is made so slow that the coin is still far from the hero when the game ends.
    m.speedMove = 0.01f;
    auto& coin = Coin({4, 1, 4});
    Step(6);
    ASSERT_TRUE(Claimed(coin));
    Modules::statusGame = StatusGame::over;
    Step(2);
    EXPECT_FALSE(Claimed(coin));
    EXPECT_FALSE(coin.object()->shownSelf());
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(MagnetTest, CoinAlreadyAtTheTargetIsCreditedAtOnce) {
    auto& m = Attractor(TypeMagnet::magnet, 10);
    // The coin starts about 0.7 from the hero, already inside the end radius of 2, so its x must
    // stay at 0.5.
    m.radiusEnd = 2;
    auto& coin = Coin({0.5f, 1, 0.5f});
    Step(6);  // claimed on the search, then the first flight step
    // Either state is accepted because the delivery may already have followed the claim within
    // these six steps.
    ASSERT_TRUE(Claimed(coin) || Modules::coinPlayer == 1);
    Step(2);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FLOAT_EQ(coin.object()->position().x, 0.5f) << "delivered without flying";
}
