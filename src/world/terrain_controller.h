#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"
#include "state/terrain_resume.h"

class CreatePoolTerrains;
class TerrainInformation;

// On the main camera: keeps the chain of active segments in front of the hero, moves it towards the
// camera at the game speed, recycles passed segments and appends the next ones; owns the speed curve,
// the distance score, the next-rival indicator, the backwards bonus road and the resume point.
class TerrainController : public engine::Cloneable<TerrainController>, public TerrainResumeSource {
public:
    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;
    std::vector<ObjectHandle> listShowTerrain;  // oldest first
    int runCodeTerrain = 0;
    float pointCodeTerrain = 0;
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15.0f;
    ObjectHandle effectAvatar;
    ObjectHandle containEffectAvatar;
    engine::Handle<CreatePoolTerrains> poolTerrains;
    float oldSpeedGame = 1.0f;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3.0f;
    float speedEffect = 0.25f;
    float oldTimeEffect = 0;
    float oldTimeLoad = 0;

    void ResetTerrain();
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void AddNewTerrain(bool handleSafe);
    engine::Vec4 GetPointRunTerrain() override;
    const std::string& CodeListTerrain() const override { return listCodeTerrain; }
    void GetListCodeTerrainNow();
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    void CreateEffectAvatar(std::shared_ptr<const engine::Sprite> newSprite, const std::string& newName);
    void LoadImage(const std::string& url);

    void onCreate() override;
    void onFirstFrame() override;
    void onAfterFrame() override;

    // The streamer of the live scene, or none.
    static TerrainController* Find();
    // The score as the HUD shows it: rounded, at least 7 digits with leading zeros.
    static std::string FormatScore(float score);

private:
    bool FindPool();
    const std::vector<ObjectHandle>* SceneInstances() const;
    static TerrainInformation* Info(const ObjectHandle& segment);
    void ClearChain();
    void FillChain(int count);  // appends with handleSafe, stops when nothing more comes
    // A variant instance of `code` for slot k, or -1.
    int FindVariant(const std::vector<ObjectHandle>& pool, const std::string& code, int k) const;
    int PickVariant(const TerrainInformation& slot);
    void PushGameOver();
    void MoveChain(float dz);
    void RecycleOne();
    void UpdateScore(float step);
    void UpdateNextRival();
    float HeroGroundNear() const;

    bool standingSegment_ = false;  // while ResetTerrain appends the segment the hero stands on
    int shownScore_ = -1;  // last value written to the HUD, so the text is set only on change
};
