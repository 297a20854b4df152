#include "world/create_pool_terrains.h"

#include "platform/core/runtime.h"
#include "platform/log.h"
#include "world/terrain_information.h"

void CreatePoolTerrains::CallStart() {
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    totalObject = 0;
    listTerrainNow = {};
    // A second build replaces the pooled lists instead of appending a copy of every scene.
    listUseTerrain.clear();
    for (const ListCodeTerrain& scene : listSceneTerrain) totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    // An empty pool is complete, so the loading screen does not wait forever.
    if (totalObject <= 0) return mesStart ? 1.0f : 0.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

engine::SceneObject* CreatePoolTerrains::FindTemplate(const std::string& code) const {
    for (const ObjectHandle& tpl : listTypeTerrain) {
        engine::SceneObject* obj = tpl.get();
        if (!obj) continue;
        if (auto* info = obj->get<TerrainInformation>(); info && info->codeTerrain == code) return obj;
    }
    return nullptr;
}

void CreatePoolTerrains::onPhysicsStep() {
    if (mesStart && runTime < totalObject) BuildOne();
}

void CreatePoolTerrains::BuildOne() {
    // Scenes with empty code lists hold no instances: skip straight past them.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[indexI].listTerrain.empty()) {
        listUseTerrain.emplace_back();
        ++indexI;
    }
    if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
    const ListCodeTerrain& scene = listSceneTerrain[indexI];
    const std::string& code = scene.listTerrain[indexJ];
    engine::SceneObject* tpl = FindTemplate(code);
    if (tpl) {
        engine::SceneObject& made = engine::runtime().copy(*tpl, object());
        if (auto* info = made.get<TerrainInformation>()) info->GetStart();
        made.setShown(false);
        listTerrainNow.emplace_back(&made);
    } else {
        // Keeps positions aligned with the code list; the streamer skips an empty slot.
        engine::logLine("no terrain template for code " + code);
        listTerrainNow.emplace_back();
    }
    runTime += 1;
    indexJ += 1;
    if (indexJ >= static_cast<int>(scene.listTerrain.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow = {};
        indexI += 1;
        indexJ = 0;
    }
}
