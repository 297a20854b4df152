#pragma once
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class SceneObject;
}
class CameraController;

// Components of other objects the hero reaches (follow camera, chaser, timer panels, save-me box, main
// page, shadow, board sparks), found null-safely: a missing object or component is
// skipped, never a crash.
namespace hero_calls {

// Follow camera on the main camera, or none.
CameraController* FollowCamera();
void ResetTimeFollow();
void SetTimeFollow(float seconds);
float OriginTimeFollow();
// Lowers the camera's pitch by `degrees`, not below 0.
void LowerPitch(float degrees);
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
// The timer-panel icon of a power-up (Modules::listIconItem), or none.
SpriteRef IconItem(int index);

// Run screens.
void OpenSaveMe();
void StopRecording();
// The main page hides the challenge banner 2 s from now.
void HideChallengeLater();

// Cosmetics on the hero and its board.
void ShadowSetActive(engine::SceneObject* hero, bool on);
void ShadowRemove(engine::SceneObject* hero);
void PlaySparks(engine::SceneObject* board, bool leftSide);

// Animation trigger on an object's state machine, if it has one.
void FireTrigger(engine::SceneObject* obj, const char* trigger);
bool InAnimationState(engine::SceneObject* obj, const char* state);

}  // namespace hero_calls
