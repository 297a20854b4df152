#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// On every pooled terrain segment: describes it to the streamer and owns its placeable objects (the
// displays shown by default and the alternatives a display may show in its place).
class TerrainInformation : public engine::Cloneable<TerrainInformation> {
public:
    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;
    std::vector<std::string> listTerrainRan;  // variant codes that may replace this one in its slot
    int percentRan = 0;
    bool supportMenu = true;
    ObjectHandle objectTwoSide;
    ObjectHandle containDisplays;
    ObjectHandle containInsteads;
    ObjectHandle coinDisplays;
    ObjectHandle coinInsteads;
    std::vector<ObjectHandle> listObjectChilds;
    std::vector<ObjectHandle> listDisplays;
    std::vector<ObjectHandle> listInsteads;
    std::vector<engine::Vec3> listOriginPointDisplays;
    std::vector<engine::Vec3> listOriginPointInsteads;
    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    int handelPerTime = 10;

    void GetStart();
    void Restart(bool handleSafe);
    void SortListDisplays();
    void SortListInsteads();
    static bool CheckMoveObject(engine::SceneObject* go);
    static float GetPointObject(engine::SceneObject* go);

    void onFrame() override;

private:
    static void SortByNearEnd(std::vector<ObjectHandle>& list);
    void HideInstead(std::size_t i);
    void ArmDisplay(std::size_t i);
};
