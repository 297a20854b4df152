/*
 * Implements the shared helpers of Modules: server addresses, number parsing, power-up times and
 * work on the scene tree. The item-model helpers are linked by name alone: SetModelUseItem names
 * the copy it attaches, and the remove and hide helpers look for that name again through
 * GetChildGameObject.
 */
#include "state/modules.h"

#include "character/item_add_hero.h"
#include "platform/core/runtime.h"
#include "state/game_settings.h"

// The paths begin with a slash, so the base must come without one at its end. Changing
// GameSettings::scoreServerBase directly leaves these links as they were.
void Modules::SetServerBase(const std::string& base) {
    GameSettings::scoreServerBase = base;
    linkPost = base + "/PostScoreKV.php";
    linkGet = base + "/GetScoreKV.php";
    linkGetCountry = base + "/GetScoreCountryKV.php";
    linkGetDataMultiplayer = base + "/GetDataMultiplayerKV.php";
    linkGetMissions = base + "/GetMissions.php";
    linkGetChallenge = base + "/GetChallenge.php";
    linkGetRank = base + "/GetRankKV.php";
    linkGetRankMultiplayer = base + "/GetRankMultiplayerKV.php";
    linkChange = base + "/social/game";
    linkIconGame = base + "/social/icon";
}

int Modules::IntParseFast(const std::string& value) {
    // Stored data relies on exactly this: no sign, no validation, wrap-around instead of overflow.
    unsigned int result = 0;
    // "12" goes 1, then 12, and empty text gives 0. A minus sign counts as the digit -3, so "-5"
    // reads as -25.
    for (unsigned char c : value) result = result * 10u + static_cast<unsigned int>(c - '0');
    return static_cast<int>(result);
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // With no runtime the step is taken as 0.02, so 10 seconds make 500 steps.
    float step = engine::Runtime::hasCurrent() ? engine::runtime().time().fixedDelta : 0.02f;
    return static_cast<int>(static_cast<float>(seconds) / step);
}

engine::Vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    engine::Vec2 range;
    int level;
    switch (codeItem) {
        case TypeItems::sneaker: range = timeUsePower; level = levelUpgradePower; break;
        case TypeItems::magnet: range = timeUseMagnet; level = levelUpgradeMagnet; break;
        case TypeItems::jetpack: range = timeUseRocket; level = levelUpgradeRocket; break;
        case TypeItems::xpoint: range = timeUseXPoint; level = levelUpgradeXPoint; break;
        case TypeItems::hoverbike: range = timeUseCable; level = levelUpgradeCable; break;
        default: range = timeUseSkis; level = levelUpgradeSkis; break;
    }
    // Both ends move by the same amount: a magnet at level 2 goes from 5 and 10 to 11 and 16.
    float add = timeAddPerLevel * static_cast<float>(level);
    return {range.x + add, range.y + add};
}

// Searches depth first and returns the first match; the starting object's own name is not tested.
engine::SceneObject* Modules::GetChildGameObject(engine::SceneObject* obj, const std::string& name) {
    if (!obj) return nullptr;
    for (engine::SceneObject* child : obj->children()) {
        if (child->name() == name) return child;
        if (child->childCount() > 0)
            if (auto* found = GetChildGameObject(child, name)) return found;
    }
    return nullptr;
}

void Modules::SetLayer(engine::SceneObject* parent, const std::string& layerName, bool includeChildren) {
    if (!parent) return;
    parent->setLayer(layerName);
    if (includeChildren)
        for (engine::SceneObject* child : parent->children()) SetLayer(child, layerName, true);
}

engine::SceneObject* Modules::SetModelUseItem(engine::SceneObject* tran, const std::string& codeBody,
                                              engine::SceneObject* itemAdd, const std::string& nameItem,
                                              bool autoScale) {
    if (!tran || !itemAdd) return nullptr;
    auto* records = itemAdd->get<ItemAddHero>();
    if (!records) return nullptr;
    for (const SetupItemBody& rec : records->setupItem) {
        if (rec.codeBody != codeBody) continue;
        engine::SceneObject* bone = GetChildGameObject(tran, rec.nameBoneAdd);
        // The first record for the body decides: if its bone is missing, later records are not
        // tried.
        if (!bone) return nullptr;
        engine::SceneObject& copy = engine::runtime().copy(*itemAdd, bone);
        copy.setName(nameItem);
        copy.setLocalPosition(rec.localPoint);
        copy.setLocalEuler(rec.localAngle);
        // Builds on the scale the copy already has, whereas position and angle are replaced
        // outright.
        if (autoScale) copy.setLocalScale(engine::scaleBy(copy.localScale(), rec.localScale));
        return &copy;
    }
    return nullptr;
}

void Modules::RemoveModelUseItem(engine::SceneObject* tran, const std::string& nameItem) {
    // Takes away one match per call, so a second object of the same name stays.
    if (auto* found = GetChildGameObject(tran, nameItem)) found->destroy();
}

engine::SceneObject* Modules::HideModelUseItem(engine::SceneObject* tran, const std::string& nameItem) {
    engine::SceneObject* found = GetChildGameObject(tran, nameItem);
    if (found) found->setShown(false);
    return found;
}
