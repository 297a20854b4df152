// Clearing the way around a revived hero, shared by the run's revival and the hero's own.
#include <gtest/gtest.h>

#include <vector>

#include "flow/flow_outside_calls.h"
#include "platform/core/layers.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "world/barrier_controller.h"
#include "world/barrier_information.h"
#include "world/item_information.h"

namespace {

// Builds small scenes of barriers and items with unit box colliders and checks which of them
// flow_calls::ClearAround hides and resets. SetUp asks for the physics world before any object
// exists, the helpers place the objects, and each test runs a frame before the call. The outcome
// is read from shownSelf and startNow.
class ClearAround : public ::testing::Test {
protected:
    engine::Runtime rt;
    void SetUp() override { rt.system<engine::PhysicsWorld>(); }

    engine::SceneObject& Solid(const char* name, engine::Vec3 at, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = rt.create(name, parent);
        o.setPosition(at);
        o.add<engine::BoxCollider>().setSize({1, 1, 1});
        return o;
    }
    // A barrier whose part at `at` names the barrier as the object to remove.
    BarrierController& Barrier(engine::Vec3 at, bool neverDestroy) {
        engine::SceneObject& root = rt.create("Barrier");
        auto& controller = root.add<BarrierController>();
        // Starts as true so that a reset to false can be seen.
        controller.startNow = true;
        auto& info = Solid("Part", at, &root).add<BarrierInformation>();
        info.parentBarrier = &root;
        info.neverDestroy = neverDestroy;
        return controller;
    }
    // Unlike a barrier, an item carries its collider and its information on one object, and that
    // object is the one hidden.
    ItemInformation& Item(TypeItems kind, engine::Vec3 at) {
        auto& info = Solid("Item", at).add<ItemInformation>();
        info.typeItem = kind;
        info.startNow = true;
        return info;
    }
};

TEST_F(ClearAround, ResetsAndHidesWhatIsNearAndKeepsTunnelsSturdyPartsAndFarThings) {
    for (bool keepGates : {false, true}) {
        // With a radius of 5 around the origin, the parts at distance 3 and about 2.2 are in reach
        // and the one at 30 is not. The sturdy one is spared for its flag, not its place.
        BarrierController& near = Barrier({0, 0, 3}, false);
        BarrierController& sturdy = Barrier({1, 0, 2}, true);
        BarrierController& far = Barrier({0, 0, 30}, false);
        ItemInformation& coin = Item(TypeItems::coin, {-1, 0, 1});
        ItemInformation& tunnelStart = Item(TypeItems::startTunner, {0, 0, -2});
        ItemInformation& tunnelEnd = Item(TypeItems::endTunner, {0, 0, 2});
        ItemInformation& gate = Item(TypeItems::nextGate, {2, 0, 0});
        rt.frame(0.02f);

        flow_calls::ClearAround({0, 0, 0}, 5, engine::kAllLayers, keepGates);
        EXPECT_FALSE(near.object()->shownSelf());
        EXPECT_FALSE(near.startNow);
        EXPECT_TRUE(sturdy.object()->shownSelf());
        EXPECT_TRUE(sturdy.startNow);
        EXPECT_TRUE(far.object()->shownSelf());
        EXPECT_FALSE(coin.object()->shownSelf());
        EXPECT_FALSE(coin.startNow);
        EXPECT_TRUE(tunnelStart.object()->shownSelf());
        EXPECT_TRUE(tunnelEnd.object()->shownSelf());
        // The gate is in reach in both rounds, so keepGates alone decides its fate.
        EXPECT_EQ(gate.object()->shownSelf(), keepGates) << "keepGates " << keepGates;
        EXPECT_EQ(gate.startNow, keepGates);
        // Walks a copy of the root list, since destroying an object may change the original. The
        // next round must not meet the leftovers of this one.
        for (engine::SceneObject* root : std::vector<engine::SceneObject*>(rt.roots())) root->destroy();
        rt.frame(0.02f);
    }
}

TEST_F(ClearAround, OnlyCollidersOfTheMaskCount) {
    ItemInformation& coin = Item(TypeItems::coin, {0, 0, 1});
    coin.object()->setLayer("QTV-Hero");
    rt.frame(0.02f);
    const engine::LayerMask notHero = engine::kAllLayers & ~engine::layers::bit(engine::layers::index("QTV-Hero"));
    // The masked call comes first because the second one hides the coin; between the two nothing
    // but the mask differs.
    flow_calls::ClearAround({0, 0, 0}, 5, notHero);
    EXPECT_TRUE(coin.object()->shownSelf());
    flow_calls::ClearAround({0, 0, 0}, 5);
    EXPECT_FALSE(coin.object()->shownSelf());
}

}  // namespace
