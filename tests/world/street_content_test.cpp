/*
 * Checks the shipped street scenes at two levels. The plan tests read the scene tables as plain
 * data: variants that can be reached, an open middle lane for the menu, and a passable way through
 * neighbouring segments. The fixture tests build the actual pool with BuildPool, then inspect its
 * meshes, colliders and pickups, or let the street stream past a hero. Modules holds the pointers
 * and speed that the streaming code shares, so a test fills in the pool, the other objects and the
 * hero there before it resets the terrain.
 */
#include <algorithm>
#include <set>

#include "content/world/lane_check.h"
#include "content/world/segment_plan.h"
#include "content/world/street_pieces.h"
#include "content/world/world_content.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_tiling.h"
#include "world/barrier_controller.h"
#include "world/barrier_information.h"
#include "world/bonus_road_down.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/magnet_controller.h"
#include "world/terrain_controller.h"
#include "world_fixture.h"

namespace street = content::street;

TEST(StreetPlans, EveryScenePlaysEightOrMoreKindsWithVariants) {
    const auto& scenes = street::AllScenes();
    ASSERT_EQ(street::NormalSceneIndexes().size(), 3u);
    ASSERT_EQ(street::BonusSceneIndexes().size(), 2u);
    for (const auto& scene : scenes) {
        EXPECT_GE(scene.kinds.size(), 8u) << scene.name;
        // A set is enough for the membership test, because a code may occur several times in the
        // list. Positions are looked up in the list itself further down.
        std::set<std::string> inList(scene.codeList.begin(), scene.codeList.end());
        bool hasVariants = false;
        for (const auto& kind : scene.kinds)
            for (const std::string& v : kind.variants) {
                hasVariants = true;
                // A variant needs a pooled instance of its own in the same scene.
                EXPECT_TRUE(inList.count(v)) << scene.name << " " << kind.code << " -> " << v;
                // ...that the streamer can take: one placed before this kind in the pool or beyond the
                // segments it keeps ahead. Anything in between is never used.
                const auto at = [&](const std::string& code) {
                    // Gives the first place of a code. A code that is absent yields the list's
                    // size, which could pass the distance test below, so the membership check
                    // above is what reports a missing variant.
                    return std::find(scene.codeList.begin(), scene.codeList.end(), code) - scene.codeList.begin();
                };
                const auto k = at(kind.code), i = at(v);
                // Were the window 4 and the kind at place 2, a variant at 0, 1, 6 or later would
                // pass, while one at 3, 4 or 5 would fail. A kind that names itself as its variant
                // fails too, since i equals k.
                EXPECT_TRUE(i < k || i >= k + TerrainController{}.maxShowTerrainFront)
                    << scene.name << " " << kind.code << " -> " << v << " can never appear";
            }
        EXPECT_TRUE(hasVariants) << scene.name;
        // A scene needs at least six instances, one more than the longest chain, so that a free
        // one is left when the next segment is appended.
        EXPECT_GT(scene.codeList.size(), 5u) << "the chain of 4 (5 on the bonus road) needs more instances";
    }
}

// A run starts on a segment the menu may stand on, with the hero in the middle lane: nothing there
// may end the run before the player has touched the screen.
TEST(StreetPlans, MenuSegmentsLeaveTheMiddleLaneOpen) {
    // The kinds that count as blocking here. An obstacle of a kind outside this set may stand in
    // the middle lane of a menu segment without failing the test.
    const std::set<street::PieceKind> hard = {street::PieceKind::fence, street::PieceKind::bar, street::PieceKind::parked,
                                              street::PieceKind::wall, street::PieceKind::oncoming};
    for (const auto& scene : street::AllScenes())
        for (const auto& kind : scene.kinds) {
            if (scene.bonus || !kind.supportMenu) continue;  // the menu never stands on a bonus road
            for (const auto& o : kind.obstacles)
                EXPECT_FALSE(o.lane == 0 && hard.count(o.kind)) << scene.name << " " << kind.code;
        }
}

TEST(StreetPlans, EveryCombinationLeavesAPassableLane) {
    for (const auto& scene : street::AllScenes()) {
        // An empty result means the scene passes. Each problem names the two segments in order and
        // the lane the hero comes from, which is enough to find the pair in the plan.
        auto problems = street::CheckScene(scene);
        for (const auto& p : problems)
            ADD_FAILURE() << scene.name << ": " << p.first << " then " << p.second << " from lane " << p.lane;
    }
}

// Feeds the checker streets that are known to be closed. Without this, a checker that reported
// nothing at all would let the test above pass.
TEST(StreetPlans, TheCheckCatchesAClosedStreet) {
    street::ScenePlan bad;
    bad.name = "Closed";
    street::SegmentPlan walls{.code = "W"};
    // All three lanes, -1, 0 and 1, are blocked at the same place, so no change of lane helps. The
    // open segment before it makes this a fault of the walls alone.
    walls.obstacles = {{street::PieceKind::wall, -1, 0}, {street::PieceKind::parked, 0, 0}, {street::PieceKind::wall, 1, 0}};
    street::SegmentPlan open{.code = "O"};
    bad.kinds = {walls, open};
    bad.codeList = {"O", "W"};
    EXPECT_FALSE(street::CheckScene(bad).empty());

    // An oncoming vehicle closes its lane well before its own place: a wall in the only other open
    // lane of the previous segment's end traps the hero.
    street::ScenePlan trap;
    street::SegmentPlan before{.code = "A"};
    // Both outer lanes are shut at 8, so the hero must leave this segment in lane 0, the lane the
    // vehicle in the next segment comes down. Neither segment closes all three lanes by itself, so
    // only a check of the pair finds it.
    before.obstacles = {{street::PieceKind::wall, -1, 8}, {street::PieceKind::wall, 1, 8}};
    street::SegmentPlan after{.code = "B"};
    after.obstacles = {{street::PieceKind::oncoming, 0, 0}};
    trap.kinds = {before, after};
    trap.codeList = {"A", "B"};
    EXPECT_FALSE(street::CheckScene(trap).empty());
}

namespace {
class ContentTest : public WorldTest {
protected:
    engine::SceneObject* poolObject = nullptr;
    CreatePoolTerrains* pool = nullptr;
    // Publishes the pool object in Modules, then starts the pool and steps until it reports
    // completion, because instances are made during steps and not by the start call. Tests must
    // call this before they read listUseTerrain or ask for a template.
    void BuildPool() {
        poolObject = &rt.create("PoolTerrains");
        Modules::poolTerrains = poolObject;
        pool = &content::BuildTerrainPool(rt, *poolObject);
        pool->CallStart();
        // The cap makes a build that stalls end in a failed expectation instead of an endless
        // loop.
        int steps = 0;
        while (pool->GetPercent() < 1.0f && steps++ < 1000) Step();
    }
};
}  // namespace

TEST_F(ContentTest, PoolHoldsEverySceneWithRealMeshesCollidersAndEveryKindOfThing) {
    BuildPool();
    ASSERT_EQ(pool->listUseTerrain.size(), street::AllScenes().size());
    // Sets gather the distinct values over the whole pool, so the checks at the end ask whether a
    // kind occurs anywhere, not in every scene.
    std::set<int> items, barrierTypes, fallings;
    int moving = 0, platforms = 0, horns = 0;
    for (const auto& scene : pool->listUseTerrain)
        for (const auto& seg : scene.listTerrain) {
            ASSERT_TRUE(seg);
            std::vector<ItemInformation*> pickups;
            seg->collectInChildren(pickups);
            for (auto* p : pickups) items.insert(static_cast<int>(p->typeItem));
            std::vector<BarrierInformation*> parts;
            seg->collectInChildren(parts);
            for (auto* b : parts) {
                barrierTypes.insert(static_cast<int>(b->typeBarrier));
                fallings.insert(static_cast<int>(b->typeFalling));
                EXPECT_EQ(b->object()->layer(), engine::layers::index("QTV-Barrier"));
                EXPECT_TRUE(b->object()->get<engine::Collider>());
            }
            std::vector<BarrierController*> barriers;
            seg->collectInChildren(barriers);
            for (auto* b : barriers) {
                // The comparison adds 0 or 1. A negative speed marks a vehicle that drives towards
                // the hero, and the next line counts those fitted with both a horn and lights so
                // that the totals can be compared.
                moving += b->speedMove < 0;
                horns += b->audioHorn != nullptr && b->listLights;
            }
            std::vector<BonusRoadDown*> downs;
            seg->collectInChildren(downs);
            platforms += static_cast<int>(downs.size());
            std::vector<engine::MeshRenderer*> meshes;
            seg->collectInChildren(meshes);
            EXPECT_FALSE(meshes.empty());
            for (auto* m : meshes) {
                ASSERT_TRUE(m->mesh);
                // Tiles stay short so the world bend curves them.
                const auto& idx = m->mesh->indices;
                const auto& pos = m->mesh->positions;
                // Walks the index list one triangle at a time. The extent is measured along z in
                // the mesh's own coordinates, the direction the street runs, and a triangle longer
                // than a bend tile would stay straight where its neighbours curve.
                for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
                    float lo = std::min({pos[idx[t]].z, pos[idx[t + 1]].z, pos[idx[t + 2]].z});
                    float hi = std::max({pos[idx[t]].z, pos[idx[t + 1]].z, pos[idx[t + 2]].z});
                    ASSERT_LE(hi - lo, engine::kBendTileLength + 0.01f) << m->object()->name();
                }
            }
            auto* ground = seg->findChild("Ground");
            if (ground) EXPECT_EQ(ground->layer(), engine::layers::index("QTV-Terrain"));
        }
    // Kinds 1 to 19 must each turn up somewhere in the pool. The coin kind is left out of the
    // demand, and kind 0 is asked for separately below.
    for (int t = 1; t <= 19; ++t)
        if (t != static_cast<int>(TypeItems::coin)) EXPECT_TRUE(items.count(t)) << "pickup kind " << t << " placed";
    EXPECT_TRUE(items.count(0));
    EXPECT_EQ(barrierTypes.size(), 4u);
    EXPECT_EQ(fallings.size(), 4u);
    EXPECT_GT(moving, 0);
    EXPECT_EQ(moving, horns) << "every oncoming vehicle has a horn and lights";
    EXPECT_GT(platforms, 0);
}

TEST_F(ContentTest, RealStreetStreamsAtTopSpeedThroughEveryScene) {
    BuildPool();
    auto& camera = rt.create("MainCamera");
    content::StreetCamera cam = content::AddStreetToCamera(rt, camera);
    auto& others = rt.create("PoolOthers");
    Modules::poolOthers = &others;
    content::BuildWorldEffects(rt, others);
    auto& hero = rt.create("Hero");
    Modules::mainCharacter = &hero;
    content::AddCoinAttractors(rt, hero);
    Step();
    Modules::speedGame = Modules::maxSpeedGame;
    cam.terrain->ResetTerrain();
    // Each ordinary scene runs for 400 frames at full speed, and the chain is checked after every
    // one, so a gap that lasts a single frame during recycling is still caught.
    for (int scene : street::NormalSceneIndexes()) {
        cam.terrain->SetNewScene(scene);
        for (int frame = 0; frame < 400; ++frame) {
            Step();
            auto z = std::vector<float>();
            const auto& chain = cam.terrain->listShowTerrain;
            ASSERT_EQ(chain.size(), 4u);
            for (std::size_t i = 1; i < chain.size(); ++i) {
                float gap = chain[i]->position().z - chain[i - 1]->position().z;
                // Positions are segment centres, so neighbours that touch lie half of each length
                // apart: lengths of 10 and 20 give 15. A larger gap would be a hole in the street,
                // a smaller one an overlap.
                float expected = 0.5f * (chain[i]->get<TerrainInformation>()->lengthTerrain +
                                         chain[i - 1]->get<TerrainInformation>()->lengthTerrain);
                ASSERT_NEAR(gap, expected, 1e-3f);
            }
        }
    }
    EXPECT_GT(Modules::scorePlayer, 1000);
    // Flying for a while feeds the airborne stream from the real pools.
    Modules::useRocket = true;
    Step(200);
    auto* high = HighItemsController::Find();
    ASSERT_TRUE(high);
    int shown = 0;
    // Each shown coin adds 1, so the sum is the number of coins visible after the flight.
    for (auto& c : high->listCoins) shown += c->object()->shown();
    EXPECT_GT(shown, 3);
}

TEST_F(ContentTest, RampsRiseTowardsTheVehicleAndGroundIsSolid) {
    BuildPool();
    engine::SceneObject* tpl = pool->FindTemplate("D03");
    ASSERT_TRUE(tpl);
    engine::SceneObject& seg = rt.copy(*tpl, nullptr);
    Step();
    auto& physics = rt.system<engine::PhysicsWorld>();
    // Casts straight down from a height of 20, above everything measured here, so the hit is the
    // surface the hero would land on at that x and z.
    auto down = [&](float x, float z) { return physics.rayCast({x, 20, z}, {0, -1, 0}); };
    auto ground = down(-5, 0);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 0, 1e-3f);
    EXPECT_EQ(ground->collider->object()->layer(), engine::layers::index("QTV-Terrain"));
    auto low = down(0, -7);
    auto high = down(0, -3);
    ASSERT_TRUE(low && high);
    EXPECT_LT(low->point.y, high->point.y) << "the ramp climbs along +z";
    // Three quarters of the roof height of 2.9 is 2.175, so a hit between about 1.88 and 2.48
    // passes. The roof itself is measured further along, at z 4.
    EXPECT_NEAR(high->point.y, 2.9f * 6 / 8, 0.3f);
    auto* info = high->collider->object()->get<BarrierInformation>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->typeBarrier, TypeBarrier::neverFall);
    EXPECT_TRUE(info->neverDestroy) << "the hero's ground probe treats it as ground";
    auto roof = down(0, 4);
    ASSERT_TRUE(roof);
    EXPECT_NEAR(roof->point.y, 2.9f, 0.05f);
    seg.destroy();
}

// Compares the direction of each shape before and after a spin and a reset. A tilted shape that
// kept part of the spin would lean another way the next time its segment is shown.
TEST_F(ContentTest, CollectedPickupsKeepTheTiltOfTheirShape) {
    auto& street = rt.create("Street");
    const street::Palette& pal = street::DayPalette();
    std::vector<engine::SceneObject*> pickups = {&street::BuildCoin(rt, street, pal, {0, 1, 40})};
    for (TypeItems type : {TypeItems::key, TypeItems::magnet, TypeItems::hoverboard, TypeItems::roadBonus})
        pickups.push_back(&street::BuildPickup(rt, street, pal, {type, 0, 40}));
    Step();
    // Where each drawn shape points its "up" as authored.
    std::vector<std::vector<engine::Vec3>> authored;
    for (engine::SceneObject* p : pickups) {
        std::vector<engine::MeshRenderer*> shapes;
        p->collectInChildren(shapes);
        authored.emplace_back();
        // Only the up direction is stored, so a turn about the shape's own axis makes no
        // difference, while a changed tilt does.
        for (auto* m : shapes) authored.back().push_back(m->object()->rotation() * engine::Vec3::up());
        auto* item = p->get<ItemInformation>();
        item->CallStart();
        for (engine::SceneObject* child : p->children()) child->setShown(true);
    }
    Step(20);  // spun about the vertical for a while
    for (std::size_t i = 0; i < pickups.size(); ++i) {
        auto* item = pickups[i]->get<ItemInformation>();
        ASSERT_TRUE(item->meshShow) << pickups[i]->name();
        item->ResetItem();
        std::vector<engine::MeshRenderer*> shapes;
        pickups[i]->collectInChildren(shapes);
        // Shapes are matched by their order of collection, so the count must agree before they are
        // compared one by one.
        ASSERT_EQ(shapes.size(), authored[i].size());
        for (std::size_t s = 0; s < shapes.size(); ++s) {
            engine::Vec3 up = shapes[s]->object()->rotation() * engine::Vec3::up();
            EXPECT_NEAR((up - authored[i][s]).length(), 0, 1e-4f) << pickups[i]->name() << " " << s;
        }
    }
}
