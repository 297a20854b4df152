/*
 * Tests ray casts and sphere overlaps against distances worked out by hand. SetUp lays out a
 * ground, a wall and a trigger box on different layers, and the tests select among them by mask,
 * trigger flag, range and visibility. Only one test runs frames: queries have to reflect the
 * current position, shape and state of colliders without waiting for a physics step.
 */
#include <cmath>
#include <limits>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Seen from {0, 2, 0} along +z, the pickup's face is at 1.5 and the wall's at 4.5, while the
// ground's top lies 2 below the ray. Many numbers in the tests rest on this layout.
struct Queries : PhysicsTest {
    int terrain = layers::index("QTV-Terrain");
    int barrier = layers::index("QTV-Barrier");
    SceneObject* ground = nullptr;
    SceneObject* wall = nullptr;
    SceneObject* pickup = nullptr;

    void SetUp() override {
        ground = &box("Ground", {0, -0.5f, 0}, {20, 1, 20});
        ground->setLayer(terrain);
        wall = &box("Wall", {0, 2, 5}, {4, 4, 1});
        wall->setLayer(barrier);
        pickup = &box("Pickup", {0, 2, 2}, {1, 1, 1});
        pickup->get<BoxCollider>()->setTrigger(true);
    }
};

TEST_F(Queries, RayHitsNearestColliderOfTheMask) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        LayerMask mask;
        bool triggers;
        const char* expect;  // nullptr: no hit
        float distance;
    };
    // The distances are centre minus half depth: 5 - 0.5 = 4.5 for the wall and 2 - 0.5 = 1.5 for
    // the pickup. The ground alone gives no hit, since the ray runs level above it.
    const Case cases[] = {
        {kAllLayers, false, "Wall", 4.5f},       // the trigger in front is skipped
        {kAllLayers, true, "Pickup", 1.5f},      // unless asked for
        {layers::bit(terrain), false, nullptr, 0},
        {layers::bit(barrier), true, "Wall", 4.5f},
        {layers::bit(0), true, "Pickup", 1.5f},  // the pickup is on "Default"
        {layers::bit(0), false, nullptr, 0},
    };
    for (const auto& c : cases) {
        auto hit = world.rayCast({0, 2, 0}, {0, 0, 1}, inf, c.mask, c.triggers);
        if (!c.expect) {
            EXPECT_FALSE(hit) << c.mask;
            // An empty result must not be dereferenced by the checks below.
            continue;
        }
        ASSERT_TRUE(hit) << c.expect;
        EXPECT_EQ(hit->collider->object()->name(), c.expect);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The ray starts at z 0 and runs along z, so the hit's z equals the distance.
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
}

TEST_F(Queries, RayLengthLimitAndEndlessRayOverLongDistances) {
    // The wall's face at 4.5 lies between the two limits.
    EXPECT_FALSE(world.rayCast({0, 2, 0}, {0, 0, 1}, 4.0f));
    EXPECT_TRUE(world.rayCast({0, 2, 0}, {0, 0, 1}, 5.0f));
    // An endless ray still measures a far target exactly.
    box("Far", {0, 2, 3000}, {2, 2, 2});
    // Starts behind the wall, which ends at 5.5. The far box's face is at 3000 - 1 = 2999, and
    // 2999 - 10 = 2989.
    auto hit = world.rayCast({0, 2, 10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object()->name(), "Far");
    EXPECT_NEAR(hit->distance, 2989, 0.01f);
    // Straight down onto the ground, as the ground tests do.
    auto down = world.rayCast({3, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 0, 1e-3f);
    EXPECT_NEAR(down->normal.y, 1, 1e-3f);
    EXPECT_FALSE(world.rayCast({3, 10, 0}, {0, 1, 0}));  // open sky
    EXPECT_FALSE(world.rayCast({3, 10, 0}, {0, 0, 0}));  // no direction
}

TEST_F(Queries, RayCastAllListsNearestFirst) {
    auto hits = world.rayCastAll({0, 2, -3}, {0, 0, 1}, std::numeric_limits<float>::infinity(), kAllLayers, true);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object()->name(), "Pickup");
    EXPECT_EQ(hits[1].collider->object()->name(), "Wall");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // By default triggers are left out, so only the wall remains.
    EXPECT_EQ(world.rayCastAll({0, 2, -3}, {0, 0, 1}).size(), 1u);
}

TEST_F(Queries, QueriesSeeCurrentPlacementAndSkipHiddenColliders) {
    wall->setPosition({0, 2, 8});  // no physics step in between
    auto hit = world.rayCast({0, 2, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The face moved along with the wall: 8 - 0.5.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
    wall->setShown(false);
    // The pickup is still in the ray's path but is a trigger, so hiding the wall leaves nothing to
    // hit.
    EXPECT_FALSE(world.rayCast({0, 2, 0}, {0, 0, 1}));
    wall->setShown(true);
    EXPECT_TRUE(world.rayCast({0, 2, 0}, {0, 0, 1}));
    wall->get<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(world.rayCast({0, 2, 0}, {0, 0, 1}));
}

TEST_F(Queries, OverlapSphereIsExactAndFiltered) {
    // A box turned 45 degrees: the sphere touches its bounding box but not the box itself.
    auto& diamond = box("Diamond", {10, 5, 10}, {2, 2, 2});
    diamond.setEuler({0, 45, 0});
    Bounds b = diamond.get<BoxCollider>()->bounds();
    // With a half size of 1, a turn of 45 degrees puts the corners sqrt(2), about 1.41, from the
    // centre along x and z.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-3f);
    Vec3 nearCorner{10 + 1.3f, 5, 10 + 1.3f};  // inside the bounds, outside the box
    EXPECT_TRUE(b.contains(nearCorner));
    // Along the box's own turned axis the point is 2.6 / sqrt(2), about 1.84, from the centre. The
    // face is at 1, so the gap of 0.84 is far beyond the radius of 0.1; a test on bounds alone
    // would report a hit.
    EXPECT_TRUE(world.overlapSphere(nearCorner, 0.1f).empty());
    EXPECT_EQ(world.overlapSphere({10 + 1.0f, 5, 10}, 0.1f).size(), 1u);  // on its face

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->object()->name());
        // Sorted, so the comparisons do not depend on the order in which the query lists
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    // From here the ground's top is 1.5 away and the wall's face 4.5 - 2 = 2.5, both within 3.2. A
    // radius of 0.2 reaches only the pickup, which is left out by default.
    Vec3 c{0, 1.5f, 2};
    EXPECT_EQ(names(world.overlapSphere(c, 3.2f)), (std::vector<std::string>{"Ground", "Wall"}));
    EXPECT_EQ(names(world.overlapSphere(c, 3.2f, kAllLayers, true)),
              (std::vector<std::string>{"Ground", "Pickup", "Wall"}));
    EXPECT_EQ(names(world.overlapSphere(c, 3.2f, layers::bit(barrier), true)), (std::vector<std::string>{"Wall"}));
    EXPECT_TRUE(world.overlapSphere(c, 0.2f).empty());
}

TEST_F(Queries, HiddenColliderComesBackAsItsObjectIsNow) {
    // Moved and reshaped while hidden: shown again, it is where and what it is now, not what it was.
    wall->setShown(false);
    wall->setPosition({0, 2, 9});
    wall->get<BoxCollider>()->setSize({4, 4, 3});
    EXPECT_FALSE(world.rayCast({0, 2, 0}, {0, 0, 1}));
    // Steps run while the wall is hidden, so the changes have to survive them and not only an
    // immediate hide and show.
    frames(2);
    wall->setShown(true);
    auto hit = world.rayCast({0, 2, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // 9 - 1.5 = 7.5 needs both changes: the old depth would give 8.5, the old place and depth 4.5.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
    EXPECT_TRUE(world.overlapSphere({0, 2, 5}, 0.5f, layers::bit(barrier)).empty());  // where it was
    // Made a trigger while hidden: rays skip it once it is back.
    wall->get<BoxCollider>()->setEnabled(false);
    wall->get<BoxCollider>()->setTrigger(true);
    wall->get<BoxCollider>()->setEnabled(true);
    EXPECT_FALSE(world.rayCast({0, 2, 0}, {0, 0, 1}));
    EXPECT_TRUE(world.rayCast({0, 2, 0}, {0, 0, 1}, 100, kAllLayers, true));
}

TEST_F(Queries, OverlapSphereMeetsRoundShapesExactly) {
    auto& orb = rt.create("Orb");
    // This orb and the pill below lie beyond the ground's x range of -10 to 10, so a hit can only
    // come from the round shape under test.
    orb.setPosition({-20, 1, 0});
    orb.addWith<SphereCollider>([](SphereCollider& s) { s.setRadius(1); });
    auto& pill = rt.create("Pill");
    pill.setPosition({20, 1, 0});
    pill.addWith<CapsuleCollider>([](CapsuleCollider& c) {
        c.setRadius(0.5f);
        c.setHeight(4);  // along x, end to end: caps centred at x 18.5 and 21.5
        c.setAxis(0);
    });
    struct Case {
        Vec3 center;
        float radius;
        bool touches;
    };
    // Each pair lies just inside and just outside the touching distance. On the capsule that is
    // 0.5 + 1 = 1.5 from its axis or cap centre. For the diagonal, from the cap centre at 21.5,
    // {1, 1} is 1.41 away and touches, {1.1, 1.1} is 1.56 away and does not, though it would reach
    // the corner of the bounding box.
    const Case cases[] = {
        {{-20, 1, 2.4f}, 1.5f, true},  {{-20, 1, 2.6f}, 1.5f, false},   // sphere: 1 + 1.5 apart
        {{20, 1, 1.4f}, 1, true},      {{20, 1, 1.6f}, 1, false},       // capsule side
        {{22.9f, 1, 0}, 1, true},      {{23.1f, 1, 0}, 1, false},       // capsule end
        {{22.5f, 1, 1}, 1, true},      {{22.6f, 1, 1.1f}, 1, false},    // diagonal off the cap
    };
    std::vector<Collider*> found{ground->get<BoxCollider>()};  // stale content is dropped
    for (const Case& c : cases) {
        // This form fills the caller's vector and replaces what it held, so one vector can serve
        // all cases.
        world.overlapSphere(c.center, c.radius, found);
        EXPECT_EQ(found.size(), c.touches ? 1u : 0u) << c.center.x << " " << c.center.z;
    }
}

TEST_F(Queries, ShapesFollowObjectScaleAndCentre) {
    auto& big = box("Big", {20, 1, 0}, {1, 1, 1});
    big.setLocalScale({2, 2, 2});
    big.get<BoxCollider>()->setCenter({0, 0, 1});  // one unit forward, times the scale
    auto hit = world.rayCast({20, 1, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 1.0f, 1e-3f);  // centre z 2, half size 1
    Bounds b = big.get<BoxCollider>()->bounds();
    // The centre offset of 1 and the half size of 0.5 are both doubled by the object's scale,
    // giving 2 and 1.
    EXPECT_NEAR(b.center.z, 2, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1, 1e-4f);

    auto& ball = rt.create("Ball");
    ball.setPosition({-20, 1, 0});
    ball.setLocalScale({1, 3, 1});  // a sphere takes the largest axis
    ball.addWith<SphereCollider>([](SphereCollider& s) { s.setRadius(0.5f); });
    auto side = world.rayCast({-30, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(side);
    // Radius 0.5 times the largest scale, 3, is 1.5, so the side is at -20 - 1.5. Taking the x
    // scale of 1 would give -20.5.
    EXPECT_NEAR(side->point.x, -21.5f, 1e-3f);

    auto& pill = rt.create("Pill");
    pill.setPosition({0, 1, -20});
    pill.addWith<CapsuleCollider>([](CapsuleCollider& c) {
        c.setRadius(0.5f);
        c.setHeight(4);
        c.setAxis(0);
    });
    auto end = world.rayCast({-10, 1, -20}, {1, 0, 0});
    ASSERT_TRUE(end);
    // The height of 4 includes the caps, so the pill ends 2 from its centre; with the caps added
    // on top it would be 2.5.
    EXPECT_NEAR(end->point.x, -2.0f, 1e-3f);
    EXPECT_NEAR(pill.get<CapsuleCollider>()->bounds().extents.x, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
