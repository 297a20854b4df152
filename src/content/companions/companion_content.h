#pragma once
#include <memory>
#include <vector>

#include "character/change_mesh_hoverboard.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/runtime.h"

class CallAniRandom;
class CheckUseSkis;
class ShadowFixed;

// Authored companions of the runner, built in code for the scene assembly: the chaser and the police
// car, the follow camera's menu shot and start move, the power-up timer panels, and the hero's
// dressing (shadow, spare board, board skins and sparks, random idles).
namespace content::companions {

using Clip = std::shared_ptr<const engine::AnimationClip>;

// ---- Chaser ----
// Keyframed joint motion of the chaser figure; paths start at the figure's "Model" child.
struct ChaserClips {
    Clip run, jump, fall, stan, attack, idleStart, lookAround;
};
const ChaserClips& ChaserAnimations();
// Spawn point of the chaser (pointStartEnemyLeft) and its near / far depths: near is right behind the
// hero, far is behind the follow camera, out of view. The chaser keeps its start offset from the hero,
// so it runs half a lane to the side: straight behind, it stood between the camera and the hero and hid
// him, above all during jumps. He runs close behind and is built a little smaller than a hero
// (kChaserScale): nearer the run camera than the hero, at full size he looked half as big again and
// dwarfed him.
constexpr engine::Vec3 kChaserStart{2.3f, 0, -1.8f};
constexpr float kChaserNearZ = -1.8f;
constexpr float kChaserScale = 0.78f;
constexpr float kChaserFarZ = -26.0f;
// The jointed figure (a "Model" child with hips, spine, head, arms and legs) under `parent`.
engine::SceneObject& BuildChaserFigure(engine::Runtime& rt, engine::SceneObject& parent);
// Template root "EnemyLeft": figure, clip player and EnemyController with every clip and depth set.
engine::SceneObject& BuildChaserTemplate(engine::Runtime& rt);

// ---- Police car ----
// Where the car waits on the first street segment (pointPoliceCar).
constexpr engine::Vec3 kPoliceCarPoint{-5, 0, -9};
// Template root "PoliceCar": body, cabin, wheels and a blinking roof bar.
engine::SceneObject& BuildPoliceCarTemplate(engine::Runtime& rt);

// ---- Follow camera ----
// The menu shot is the run offset too (originPoint / originAngle).
constexpr engine::Vec3 kCameraRunPoint{0, 7.5f, -11};
constexpr engine::Vec3 kCameraRunAngle{17, 0, 0};
// Adds the CameraController and the camera's animation to the main camera object: state
// "CameraMenu" (the menu shot, looping) → trigger "TriPlay" → "CameraMenuPlay" (the move behind the
// hero; sends "StartMainGame" as it ends) → "CameraMenuRun"; "TriReset" returns to "CameraMenu".
void SetupFollowCamera(engine::SceneObject& camera);

// ---- Power-up timer panels ----
struct TimerPanelTemplates {
    engine::SceneObject* left = nullptr;   // Modules::panelShowEatItemsLeft
    engine::SceneObject* right = nullptr;  // Modules::panelShowEatItemsRight
};
// Templates with "Icon", "RunTime" (filled bar), "Number", and the "TriOpen" / "TriClose" animation.
TimerPanelTemplates BuildTimerPanelTemplates(engine::Runtime& rt);
// The container of the two columns (Modules::containMesItems) under a UI parent on the 480 × 800
// canvas: the panels' local x of -490 and 250 land inside the screen at its scale.
engine::SceneObject& BuildTimerPanelContainer(engine::Runtime& rt, engine::SceneObject& uiParent);

// ---- Run effects ----
// The speed lines of a flight, the revival burst and the splinters of a board that takes a crash,
// each an emitter that stays at the hero (Modules::parSpeedFly, parReborn, parSkisCollider).
struct RunEffects {
    engine::SceneObject* parSpeedFly = nullptr;
    engine::SceneObject* parReborn = nullptr;
    engine::SceneObject* parSkisCollider = nullptr;
};
RunEffects BuildRunEffects(engine::Runtime& rt);

// ---- Hero dressing ----
engine::SceneObject& BuildShadowTemplate(engine::Runtime& rt);
// A ray point above the hero's feet and the ShadowFixed that keeps the shadow on terrain and barriers.
ShadowFixed& AddHeroShadow(engine::Runtime& rt, engine::SceneObject& hero, engine::SceneObject& shadowTemplate);
// Skins of the boards "001" to "006".
std::vector<SetupMeshHoverboard> BoardSkins();
// A board model with its shop data (SkisController), skin switch and wall-ride sparks.
engine::SceneObject& BuildBoardTemplate(engine::Runtime& rt, const std::string& idSkis, float costSkis);
// The spare board on `back` and the CheckUseSkis on the hero that shows it while none is ridden under
// `boardBone`.
CheckUseSkis& AddSpareBoard(engine::Runtime& rt, engine::SceneObject& hero, engine::SceneObject& boardBone,
                            engine::SceneObject& back);
// An idle state machine on `figure` ("Idle" looping, "Action" once on trigger "TriPlay") fired at
// random by a CallAniRandom.
CallAniRandom& AddRandomIdle(engine::SceneObject& figure, Clip idle, Clip action);

}  // namespace content::companions
