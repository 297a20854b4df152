#pragma once
#include "content/characters/character_content.h"
#include "platform/core/runtime.h"

class ListCharacterUse;

// The progression pages of the game scene, built in code: the shop, the hero and board selection and
// the mystery box. Each returns its hidden page root (its own canvas above the main page) with the page
// component on the root's child "MainCamera", every field and button bound.
namespace content {

// The shop's prices on its cost labels, in coins (the upgrades price themselves by level).
struct ShopPrices {
    int hoverboard = 300;
    int mysteryBox = 1000;
    int headStart = 2000;
    int scoreBooster = 3000;
};
inline constexpr ShopPrices kShopPrices{};

// The power-up models and the first board give the upgrade rows their live icons.
engine::SceneObject& BuildShopPage(engine::Runtime& rt, const PowerUpModels& models, const ListCharacterUse& catalogue);
// The catalogue sets the lists' scroll positions (one per entry).
engine::SceneObject& BuildHeroPage(engine::Runtime& rt, const ListCharacterUse& catalogue);
engine::SceneObject& BuildBoxPage(engine::Runtime& rt);

}  // namespace content
