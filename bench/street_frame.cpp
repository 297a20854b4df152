// One frame of the street at top speed, with the densest segment kinds of the authored street
// active: streaming, re-arming, pickups, barriers, the airborne stream, the magnet and physics.
// Also counts heap allocations per frame, which the streaming is meant to keep at zero: every
// operator new and every allocation Bullet makes through its own allocator (plain malloc otherwise).
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "content/world/world_content.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "state/modules.h"
#include "world/create_pool_terrains.h"
#include "world/magnet_controller.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
void* CountedBulletAlloc(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
void BulletFree(void* p) { std::free(p); }
// Before main: no Bullet object exists yet, so none is freed by a different function than made it.
const bool kBulletCounted = (btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree), true);
}  // namespace

namespace {
int CountObjects(const engine::SceneObject& obj) {
    int n = 1;
    for (const auto* c : obj.children()) n += CountObjects(*c);
    return n;
}

struct Street {
    engine::Runtime rt;
    TerrainController* terrain = nullptr;

    explicit Street(bool flying) {
        engine::random::seed(7);
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::menu;
        auto& poolObject = rt.create("PoolTerrains");
        Modules::poolTerrains = &poolObject;
        CreatePoolTerrains& pool = content::BuildTerrainPool(rt, poolObject);
        // A scene of the five busiest ordinary kinds, twice over.
        std::vector<std::pair<int, std::string>> sizes;
        for (const auto& tpl : pool.listTypeTerrain)
            sizes.emplace_back(CountObjects(*tpl), tpl->get<TerrainInformation>()->codeTerrain);
        std::sort(sizes.rbegin(), sizes.rend());
        std::vector<std::string> dense;
        for (const auto& s : sizes)
            if (dense.size() < 5 && s.second[0] != 'B' && s.second[0] != 'R') dense.push_back(s.second);
        std::vector<std::string> codes = dense;
        codes.insert(codes.end(), dense.begin(), dense.end());
        pool.listSceneTerrain.emplace_back(codes);
        pool.CallStart();
        while (pool.GetPercent() < 1.0f) rt.frame(0.02f);

        auto& camera = rt.create("MainCamera");
        terrain = content::AddStreetToCamera(rt, camera).terrain;
        terrain->listIndexScenesNormal = {static_cast<int>(pool.listSceneTerrain.size()) - 1};
        auto& others = rt.create("PoolOthers");
        Modules::poolOthers = &others;
        content::BuildWorldEffects(rt, others);
        auto& hero = rt.create("Hero");
        Modules::mainCharacter = &hero;
        content::CoinAttractors attractors = content::AddCoinAttractors(rt, hero);
        attractors.magnet->object()->setShown(true);
        Modules::useMagnet = true;
        rt.frame(0.02f);
        Modules::indexTypeTerrain = terrain->listIndexScenesNormal.front();
        Modules::indexRunTerrain = 0;
        Modules::pointRunTerrain = 0;
        Modules::listCodeTerrain.clear();
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = Modules::maxSpeedGame;
        Modules::useRocket = flying;
        terrain->ResetTerrain();
        // Warm up: every instance has been appended, re-armed and recycled at least once.
        for (int i = 0; i < 3000; ++i) rt.frame(1.0f / 60);
    }
    ~Street() {
        Modules::mainCharacter.reset();
        Modules::poolTerrains.reset();
        Modules::poolOthers.reset();
        Modules::useRocket = Modules::useMagnet = false;
    }
};

void RunStreet(benchmark::State& state, bool flying) {
    Street street(flying);
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        long before = gAllocations.load(std::memory_order_relaxed);
        street.rt.frame(1.0f / 60);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["score"] = Modules::scorePlayer;
}

void BM_StreetFrameTopSpeed(benchmark::State& state) { RunStreet(state, false); }
void BM_StreetFrameTopSpeedFlying(benchmark::State& state) { RunStreet(state, true); }
}  // namespace

BENCHMARK(BM_StreetFrameTopSpeed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreetFrameTopSpeedFlying)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
