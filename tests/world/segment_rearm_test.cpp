/*
 * Checks how a street segment gathers its objects and re-arms them for another pass. GetStart
 * collects displays and alternatives from the containers, coin groups and extra children, and
 * records where the displays belong. Restart puts them back and arms them, either within the call
 * or spread over frames by a fixed number of operations. SortListDisplays orders the displays by
 * movement and near end. GetStart has to run after the segment is filled, since the later calls
 * work on its lists.
 */
#include "world/barrier_controller.h"
#include "world/item_information.h"
#include "world_fixture.h"

namespace {
// A segment with `displays` pickups in a display container, `insteads` alternatives and one coin
// group of `coins` coins.
struct Segment {
    engine::SceneObject* root;
    TerrainInformation* info;
};

Segment MakeSegment(engine::Runtime& rt, int displays, int insteads, int coins, bool containers = true) {
    engine::SceneObject& root = rt.create("Segment");
    auto& info = root.add<TerrainInformation>();
    // Without containers both pointers stay unset, and GetStart has to cope with coin groups
    // alone.
    if (containers) {
        info.containDisplays = &rt.create("Displays", &root);
        info.containInsteads = &rt.create("Insteads", &root);
        for (int i = 0; i < displays; ++i) {
            auto& d = rt.create("Key", info.containDisplays.get());
            // The z values differ by one, so each object has its own origin and a mix-up between
            // two of them would show.
            d.setLocalPosition({0, 1, 40.0f + i});
            d.add<ItemInformation>().typeItem = TypeItems::key;
        }
        for (int i = 0; i < insteads; ++i) {
            auto& a = rt.create("Alt", info.containInsteads.get());
            a.setLocalPosition({5, 1, 40.0f + i});
            a.add<ItemInformation>().typeItem = TypeItems::key;
        }
    }
    info.coinDisplays = &rt.create("CoinDisplays", &root);
    info.coinInsteads = &rt.create("CoinInsteads", &root);
    auto& group = rt.create("Line", info.coinDisplays.get());
    for (int i = 0; i < coins; ++i) {
        auto& c = rt.create("Coin", &group);
        c.setLocalPosition({0, 1, 45.0f + i});
        c.add<ItemInformation>();
        rt.create("Visual", &c);
    }
    // Called last, because objects added later are not in the lists until GetStart runs again, as
    // the first test does.
    info.GetStart();
    return {&root, &info};
}
}  // namespace

using SegmentTest = WorldTest;

TEST_F(SegmentTest, CollectsDisplaysFromEverySourceInOrder) {
    Segment s = MakeSegment(rt, 0, 0, 2, false);
    // Extra sources: a barrier becomes a display itself, a plain group contributes its children.
    auto& barrier = rt.create("Fence", s.root);
    barrier.add<BarrierController>();
    auto& group = rt.create("Props", s.root);
    rt.create("PropA", &group).add<ItemInformation>();
    rt.create("PropB", &group);
    s.info->listObjectChilds = {&barrier, &group};
    s.info->GetStart();
    // Two coins, the barrier and two props make five. The coins were already collected once by
    // MakeSegment, so the second call has to rebuild the list and not append to it.
    ASSERT_EQ(s.info->listDisplays.size(), 5u);
    EXPECT_EQ(s.info->listDisplays[0]->name(), "Coin");
    EXPECT_EQ(s.info->listDisplays[2].get(), &barrier);
    EXPECT_EQ(s.info->listDisplays[3]->name(), "PropA");
    // PropB has no pickup component and still counts as a display.
    EXPECT_EQ(s.info->listDisplays[4]->name(), "PropB");
    // The second coin was placed at 45 + 1.
    EXPECT_EQ(s.info->listOriginPointDisplays[1], (engine::Vec3{0, 1, 46}));
    EXPECT_TRUE(s.info->listInsteads.empty());
}

TEST_F(SegmentTest, RestartAtOnceRestoresPlacesAndArmsEveryDisplay) {
    Segment s = MakeSegment(rt, 3, 2, 4);
    // Throws every display off its place, so that the recorded origins are the only way back.
    for (auto& d : s.info->listDisplays) d->setLocalPosition({9, 9, 9});
    s.info->listInsteads[0]->setShown(true);
    // No frame is stepped afterwards: with false, all the work has to be done when the call
    // returns.
    s.info->Restart(false);
    for (std::size_t i = 0; i < s.info->listDisplays.size(); ++i) {
        EXPECT_EQ(s.info->listDisplays[i]->localPosition(), s.info->listOriginPointDisplays[i]);
        EXPECT_TRUE(s.info->listDisplays[i]->get<ItemInformation>()->startNow);
    }
    for (auto& a : s.info->listInsteads) EXPECT_FALSE(a->shownSelf()) << "last pass's alternative is hidden again";
}

TEST_F(SegmentTest, SpreadRestartHandlesTenObjectsPerFrame) {
    Segment s = MakeSegment(rt, 12, 0, 8);  // 20 displays, no alternatives
    // This only schedules the work, so nothing is armed before the first step.
    s.info->Restart(true);
    auto armed = [&] {
        int n = 0;
        for (auto& d : s.info->listDisplays) n += d->get<ItemInformation>()->startNow;
        return n;
    };
    EXPECT_EQ(armed(), 0);
    Step();
    EXPECT_EQ(armed(), 9) << "the phase switch costs one of the ten operations";
    Step();
    // The second frame spends all ten operations on displays, 9 + 10 = 19, which leaves one for
    // the third; startReset then drops to false.
    EXPECT_EQ(armed(), 19);
    Step();
    EXPECT_EQ(armed(), 20);
    EXPECT_FALSE(s.info->startReset);
}

TEST_F(SegmentTest, LowestEffectsHideTheSideObject) {
    Segment s = MakeSegment(rt, 0, 0, 0);
    auto& sides = rt.create("TwoSide", s.root);
    s.info->objectTwoSide = &sides;
    Modules::reducedEffect = 2;
    s.info->Restart(false);
    EXPECT_FALSE(sides.shownSelf());
    Modules::reducedEffect = 1;
    // The side object is still hidden from the restart before, so this one has to show it again,
    // not just leave it alone.
    s.info->Restart(false);
    EXPECT_TRUE(sides.shownSelf());
}

TEST_F(SegmentTest, SortPutsMovingBarriersFirstThenNearestEnd) {
    Segment s = MakeSegment(rt, 0, 0, 0);
    auto make = [&](float z, float length, float speed) {
        auto& b = rt.create("B", s.root);
        b.setLocalPosition({0, 0, z});
        auto& c = b.add<BarrierController>();
        c.lengthBarrier = length;
        c.speedMove = speed;
        return &b;
    };
    auto* far = make(50, 0, 0);
    auto* movingFar = make(80, 10, -0.3f);
    auto* near = make(30, 20, 0);  // near end at 20
    auto* movingNear = make(40, 10, -0.3f);
    // The near ends are 50, 75, 20 and 35 in this order. Movement outranks distance, so the moving
    // pair at 35 and 75 comes before the still pair at 20 and 50.
    s.info->listDisplays = {far, movingFar, near, movingNear};
    s.info->SortListDisplays();
    EXPECT_EQ(s.info->listDisplays[0].get(), movingNear);
    EXPECT_EQ(s.info->listDisplays[1].get(), movingFar);
    EXPECT_EQ(s.info->listDisplays[2].get(), near);
    EXPECT_EQ(s.info->listDisplays[3].get(), far);
}
