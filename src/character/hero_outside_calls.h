#pragma once
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class SceneObject;
}

// Calls the hero makes into components and shared routines of other subsystems (follow camera, chaser,
// timer panels, run lifecycle, rooms, ads, recorder, shadow, board sparks). Each is wired at compile
// time to the component or routine when it exists, and does nothing while it does not, so this folder
// builds on its own while the rest of the game is written.
namespace hero_calls {

// Follow camera.
void ResetTimeFollow();
void SetTimeFollow(float seconds);
float OriginTimeFollow();
// Lowers the camera's pitch by `degrees`, not below 0.
void LowerPitch(float degrees);
void SetPointAngle(engine::Vec3 point, engine::Vec3 angle, float timeStay, float timeFollow);
void FollowObject(engine::SceneObject* target);
void UpdateDeltaPoint(engine::Vec3 addMore);
void ResetDeltaPoint();
engine::SceneObject* CameraObject();
// The camera's height-fog effect of the balloon flight.
void EnableHeightFog(bool on, bool reset);

// Chaser.
void ChaserShowMesh();
void ChaserHideMesh();
void ChaserSetNearFarPoint(bool newPointX);

// Power-up timer panels under Modules::containMesItems.
bool HasPanel(TypeItems kind);
void RemovePanels(TypeItems kind);
void SetPanelShowItem(TypeItems kind, int iconIndex);

// Shared routines of the run.
void PlaySound(const AudioClipRef& clip);
void PlayLoop(const AudioClipRef& clip, engine::SceneObject* at);
void HandleGameOver();
void SetAllowHoverbike(bool value);
void ShowEffectAddPoint(int value);
void BonusMissionsChallenge(int indexBonus, int amount);
void UpdateValueMissions();
void UpdateValueChallenge();
void OpenSaveMe();
void ShowInterstitial();
void StopRecording();
void ResetRoom();
void CancelRoom();

// Cosmetics on the hero and its board.
void ShadowSetActive(engine::SceneObject* hero, bool on);
void ShadowRemove(engine::SceneObject* hero);
void PlaySparks(engine::SceneObject* board, bool leftSide);

// Animation trigger on an object's state machine, if it has one.
void FireTrigger(engine::SceneObject* obj, const char* trigger);
bool InAnimationState(engine::SceneObject* obj, const char* state);

}  // namespace hero_calls
