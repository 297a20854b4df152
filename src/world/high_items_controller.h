#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

class ItemInformation;
class PlayParticle;

// On the shared effects object: feeds coins and occasional power-ups high in the air while the hero is
// airborne, and offers the pooled pickup effects.
class HighItemsController : public engine::Cloneable<HighItemsController> {
public:
    float heighItems = 27.0f;
    float farMaxItems = 50.0f;
    engine::Vec2 rangeChange{15, 30};
    int percentItems = 5;
    std::vector<engine::Handle<ItemInformation>> listCoins;
    std::vector<engine::Handle<ItemInformation>> listItems;
    std::vector<engine::Handle<PlayParticle>> listParCoins;
    std::vector<engine::Handle<PlayParticle>> listParEatCoins;
    std::vector<engine::Handle<PlayParticle>> listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5.0f;

    void ResetAllItems();
    void PlayEffectEatCoins(engine::Vec3 pointShow);
    void PlayEffectEatItems(engine::Vec3 pointShow);
    void PlayEffectCoin(engine::SceneObject* parent);

    void onFirstFrame() override;
    void onPhysicsStep() override;

    // The controller on Modules::poolOthers, or none.
    static HighItemsController* Find();

private:
    void StartLaneRun();
    void PlaceOnStreet(ItemInformation& item, float x);
    void AddPowerUps();
    static PlayParticle* FirstFree(const std::vector<engine::Handle<PlayParticle>>& pool);
    std::vector<int> candidates_;  // reused so the stream allocates nothing while running
};
