/*
 * Streams pooled coins at a fixed height and distance while a jumper, rocket or cable is in use.
 * Each physics step looks at the last coin placed and adds another once that one has come near
 * enough. Coins follow one lane for a random count, then the lane changes; partway through a run
 * AddPowerUps may fill the other lanes. Hidden objects count as free in the item pools, so hiding
 * one is what returns it. The pickup effects are pooled apart and are free when not playing.
 */
#include "world/high_items_controller.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "world/item_information.h"
#include "world/play_particle.h"
#include "world/terrain_controller.h"
#include "world/world_arming.h"

namespace {
constexpr float kLaneWidth = 5.0f;

int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// A fair draw of the two side lanes.
int SideLane() { return engine::random::range(0, 2) == 0 ? -1 : 1; }
}  // namespace

HighItemsController* HighItemsController::Find() {
    engine::SceneObject* pool = Modules::poolOthers.get();
    return pool ? pool->get<HighItemsController>() : nullptr;
}

void HighItemsController::onFirstFrame() { candidates_.reserve(listItems.size()); }

void HighItemsController::ResetAllItems() {
    for (auto& coin : listCoins)
        if (auto* c = coin.get()) c->object()->setShown(false);
    for (auto& item : listItems)
        if (auto* i = item.get()) i->object()->setShown(false);
}

void HighItemsController::PlaceOnStreet(ItemInformation& item, float x) {
    engine::SceneObject* obj = item.object();
    // Showing and positioning come before CallStart, which reads the z position and may hide the
    // item again.
    obj->setShown(true);
    obj->setPosition(engine::Vec3(x, heighItems, farMaxItems));
    item.CallStart();
    // Travels with the street: under the newest segment of the chain.
    if (auto* terrain = TerrainController::Find(); terrain && !terrain->listShowTerrain.empty())
        if (auto* newest = terrain->listShowTerrain.back().get()) obj->setParent(newest, true);
}

void HighItemsController::StartLaneRun() {
    totalCoinLane = engine::random::range(RoundHalfEven(rangeChange.x), RoundHalfEven(rangeChange.y));
    runCoinLane = 1;
}

void HighItemsController::onPhysicsStep() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!(Modules::useJumper || Modules::useRocket || Modules::useCable)) {
        // lockAllItem makes the reset run once when a flight ends, not on every step on the
        // ground.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    if (oldIndexCoins < 0 || oldIndexCoins >= static_cast<int>(listCoins.size())) oldIndexCoins = 0;
    ItemInformation* last = listCoins[oldIndexCoins].get();
    if (!last) return;
    // A hidden last coin gives no position to measure from, so the stream restarts with that same
    // coin in the current lane.
    if (!last->object()->shown()) {
        PlaceOnStreet(*last, indexLane * kLaneWidth);
        StartLaneRun();
        return;
    }
    // With farMaxItems 50 and distance 5, the next coin waits until the last has come to z 45 or
    // nearer.
    if (last->object()->position().z > farMaxItems - distance) return;

    int freeIndex = -1;
    for (int i = 0; i < static_cast<int>(listCoins.size()); ++i)
        if (auto* c = listCoins[i].get(); c && !c->object()->shown()) {
            freeIndex = i;
            break;
        }
    // With every coin in use the lane state stays untouched, and the run resumes when one is
    // hidden.
    if (freeIndex < 0) return;
    float x = indexLane * kLaneWidth;
    if (oldLane != indexLane) {
        // The first coin after a lane change sits halfway between the lanes: from 0 to 1, or from
        // 1 back to 0, x is 2.5.
        x = indexLane != 0 ? 0.5f * kLaneWidth * indexLane : 0.5f * kLaneWidth * oldLane;
        oldLane = indexLane;
    }
    PlaceOnStreet(*listCoins[freeIndex], x);
    oldIndexCoins = freeIndex;
    runCoinLane += 1;

    // A rangeChange.x of 15 gives 7.5, which rounds to 8, so the draw happens once, when the
    // counter reaches 8.
    if (runCoinLane == RoundHalfEven(0.5f * rangeChange.x) &&
        (world_arming::DrawPercent() < percentItems || Modules::useJumper))
        AddPowerUps();

    if (runCoinLane == totalCoinLane) {
        oldLane = indexLane;
        // A side lane leads back to the middle and the middle to either side, so the stream never
        // crosses two lanes at once.
        indexLane = indexLane != 0 ? 0 : SideLane();
        StartLaneRun();
    }
}

void HighItemsController::AddPowerUps() {
    candidates_.clear();
    for (int i = 0; i < static_cast<int>(listItems.size()); ++i) {
        ItemInformation* item = listItems[i].get();
        if (!item || item->object()->shown()) continue;
        bool flightKind = item->typeItem == TypeItems::jetpack || item->typeItem == TypeItems::hoverbike;
        // Jetpacks and hoverbikes are offered only during a jumper flight.
        if (flightKind && !Modules::useJumper) continue;
        candidates_.push_back(i);
    }
    int count = Modules::useJumper ? 2 : engine::random::range(1, 3);
    int lanes[2] = {0, 0};
    if (count == 2) {
        // A pair is placed whole or not at all: one candidate left means no power-up this time.
        if (candidates_.size() < 2) return;
        // The chosen lanes leave out the coins' own: coins in lane -1 put the pair in 0 and 1.
        if (indexLane == -1) {
            lanes[0] = 0;
            lanes[1] = 1;
        } else if (indexLane == 1) {
            lanes[0] = 0;
            lanes[1] = -1;
        } else {
            lanes[0] = -1;
            lanes[1] = 1;
        }
    } else {
        if (candidates_.empty()) return;
        lanes[0] = indexLane != 0 ? 0 : SideLane();
    }
    for (int n = 0; n < count; ++n) {
        int pick = engine::random::range(0, static_cast<int>(candidates_.size()));
        PlaceOnStreet(*listItems[candidates_[pick]], lanes[n] * kLaneWidth);
        // Removing the pick keeps the second draw from choosing the same item.
        candidates_.erase(candidates_.begin() + pick);
    }
}

PlayParticle* HighItemsController::FirstFree(const std::vector<engine::Handle<PlayParticle>>& pool) {
    for (const auto& effect : pool)
        if (auto* e = effect.get(); e && !e->IsPlay()) return e;
    return nullptr;
}

void HighItemsController::PlayEffectEatCoins(engine::Vec3 pointShow) {
    if (PlayParticle* effect = FirstFree(listParEatCoins)) {
        effect->object()->setPosition(pointShow);
        effect->Play(true);
    }
}

void HighItemsController::PlayEffectEatItems(engine::Vec3 pointShow) {
    if (PlayParticle* effect = FirstFree(listParEatItems)) {
        effect->object()->setPosition(pointShow);
        effect->Play(false);
    }
}

void HighItemsController::PlayEffectCoin(engine::SceneObject* parent) {
    if (!parent) return;
    if (PlayParticle* effect = FirstFree(listParCoins)) {
        effect->object()->setParent(parent, false);
        effect->object()->setLocalPosition(engine::Vec3::zero());
        effect->Play(false);
    }
}
