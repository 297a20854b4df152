/*
 * Gathers the scene plans into one shared list and sorts their positions into ordinary and bonus
 * ones. A scene is known elsewhere by its index in that list, so the order in AllScenes matters.
 */
#include "content/world/segment_plan.h"

namespace content::street {

// Lengths are along z; a piece centred at z 0 with length 18 covers -9 to 9.
float PieceLength(PieceKind kind) {
    switch (kind) {
        case PieceKind::fence:
        case PieceKind::bar:
        case PieceKind::cones:
            return 1.0f;
        case PieceKind::parked:
        case PieceKind::oncoming:
            return 10.0f;
        case PieceKind::rampParked:
            return 18.0f;
        case PieceKind::wall:
            return 20.0f;
        case PieceKind::containers:
            return 16.0f;
    }
    return 1.0f;
}

const std::vector<ScenePlan>& AllScenes() {
    // Built on the first call and kept, so references and palette lookups by index stay valid
    // afterwards.
    static const std::vector<ScenePlan> scenes = {DayStreet(), NightStreet(), IndustrialStreet(), GoldBonusRoad(),
                                                  RainbowBonusRoad()};
    return scenes;
}

std::vector<int> NormalSceneIndexes() {
    std::vector<int> out;
    const auto& scenes = AllScenes();
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i)
        if (!scenes[i].bonus) out.push_back(i);
    return out;
}

std::vector<int> BonusSceneIndexes() {
    std::vector<int> out;
    const auto& scenes = AllScenes();
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i)
        if (scenes[i].bonus) out.push_back(i);
    return out;
}

}  // namespace content::street
