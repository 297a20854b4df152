#pragma once
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"
#include "world/terrain_lists.h"

// On the terrain pool object: builds every scene's segment instances, one per physics step, while the
// loading screen is up.
class CreatePoolTerrains : public engine::Cloneable<CreatePoolTerrains> {
public:
    std::vector<ObjectHandle> listTypeTerrain;  // every segment kind once
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<ObjectHandle> listTerrainNow;

    void CallStart();
    float GetPercent() const;
    // The template whose segment code is `code`, or none.
    engine::SceneObject* FindTemplate(const std::string& code) const;

    void onPhysicsStep() override;

private:
    void BuildOne();
};
