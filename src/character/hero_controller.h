/*
 * Declares the runner together with the state that his sources and other classes share through
 * public fields. EnemyController samples statusHero and oldPointBefore, and HeroAttractors reads
 * onlyShowMenu. Lane moves, jumps and moves back each have their own start flag, speed and done
 * flag, so a jump and a lane change can overlap. Commands look at the done flags, while the Run
 * methods called from onFrame look at the start flags, so code that breaks off a motion must keep
 * both in step.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/hero_types.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "state/modules.h"

#include "world/barrier_types.h"

namespace engine {
class RigidBody;
}
class BarrierInformation;

using ClipRef = std::shared_ptr<const engine::AnimationClip>;
using ClipList = std::vector<ClipRef>;

// The runner. It never moves forward: the street streams towards it. It changes lane, jumps, ducks,
// falls and flies; its contacts decide landings, bumps, crashes and pickups; power-ups change the way
// it runs. Routines are grouped in four sources: lanes and animation (hero_controller.cpp), vertical
// motion (hero_controller_jump.cpp), contacts (hero_controller_contact.cpp) and power-ups
// (hero_controller_items.cpp).
class HeroController : public engine::Cloneable<HeroController> {
public:
    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000;
    int noteHero = 0;
    SpriteRef iconSale;
    std::vector<ObjectHandle> listObjectHide;
    ObjectHandle modelIdelStun, modelIdelWin, modelIdelLose;
    // Without a player the clip methods return early: mesAniRunNow stays as it is, and CallAniMenu
    // reports 0 seconds.
    engine::Handle<engine::ClipPlayer> aniHero;
    ClipRef aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet, aniRunJumper,
        aniRunCable, aniRunCableMagnet, aniRunBonus;
    // In the lists each entry is a variant of the same action and one is drawn per use. An empty
    // list is allowed and leaves the current clip running.
    ClipList aniJumpPower, aniJumpMagnetPower, aniJumpSkisPower, aniJumpSkisMagnetPower, aniJumpNormal, aniJumpMagnet,
        aniJumpSkis, aniJumpSkisMagnet;
    ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    ClipRef aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftRocket, aniRightRocket,
        aniLeftRocketMagnet, aniRightRocketMagnet;
    ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    ClipRef aniLeftSkis, aniRightSkis, aniLeftSkisMagnet, aniRightSkisMagnet;
    ClipRef aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    ClipRef aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper, aniFallCable;
    ClipRef aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    ClipRef aniMoveUp, aniMoveDown, aniDriver;
    ClipRef aniIdleMenu, aniActionMenu, aniOhNoMenu;
    ClipRef aniSideLeft, aniSideRight;
    ClipRef aniCallSkis;
    // Base of the playback speed: this times speedMore plus speedAdd. At 3.0 a sidestep with
    // factor 0.75 plays at 2.25.
    float numSpeedAni = 3.0f;
    // Scales the lane speed and the downward push, but not the clips.
    float numSpeedAct = 2.0f;
    // Code of the clip started last. The CheckAni methods judge by it what may interrupt the hero,
    // so a clip started by other means than CallAniNew has to set it as well.
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    // The way of running that selects the run, side, jump and duck clips. Changing it plays
    // nothing by itself; the next clip choice picks it up.
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    ObjectHandle pointCheckRay;
    ObjectHandle pointShowHero;
    // Lane width. Lane n has its centre at x = n * moveLeftRight, so the lanes -1, 0 and 1 lie at
    // -5, 0 and 5 by default.
    float moveLeftRight = 5.0f;
    float speedMoveLeftRight = 1.0f;
    float speedMoveBack = 1.0f;
    float jumpNormalHeight = 5.0f, speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f, speedJumpPower = 1.0f;
    float jumpRocketHeight = 20.0f, speedJumpRocket = 1.0f;
    float jumpJumperHeight = 20.0f, speedJumpJumper = 1.0f;
    float jumpCableHeight = 20.0f, speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f, speedJumpBonus = 1.0f;
    float balloonHeight = 100.0f, speedBalloonFly = 1.0f;
    ObjectHandle mySkis;
    ObjectHandle myCollider;
    // Standing size, overwritten from myCollider in onFirstFrame. The defaults stay in force when
    // there is no such object.
    float originScaleY = 1.0f, originScaleX = 1.0f;
    float originPointY = 0.5f;
    // Coarse state for the game rules and the chaser; finer clip codes are kept in mesAniRunNow.
    StatusHero statusHero = StatusHero::run;
    // 0 is a hero in a run; from 1 upwards it is a menu figure that onFrame leaves alone.
    int onlyShowMenu = 0;
    // The one stored command: 0 none, 1 left, 2 right, 3 up, 4 down.
    int addMoreMove = 0;
    // True while the collider is halved. ResetDown is the way to end a duck, because it also
    // restores the collider.
    bool isDown = false;
    // RunMoveHero advances the lane move while this is set and stopMoveLeftRight is clear.
    bool mesStartMove = false;
    float speedMove = 1.0f;
    // False from the start of a lane move until arrival; new swipes are refused or stored in that
    // time.
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    // Sign of the lane move. Multiplied by the remaining distance it stays positive until the
    // target is reached.
    int sightCheckMove = 1;
    bool mesStartJump = false;
    float speedJump = 1.0f;
    bool doneJumpHero = true;
    bool checkFalling = false;
    float timeLerpJump = 100;
    float maxHeightJump = 100;
    float timeBeginJump = 0;
    float timeFallJumper = 2.0f, countTimeFallJumper = 0;
    float timeFallPower = 0.3f, countTimeFallPower = 0;
    float timeFallNormal = 0.2f, countTimeFallNormal = 0;
    bool hideMeshBonus = false, overBonusRoad = false;
    bool mesStartBack = false;
    float speedBack = 1.0f;
    bool doneBackHero = true;
    int sightCheckBack = 1;
    // Wall state: 0 is none, 1 refuses a move to the left and 2 one to the right.
    int handleJumpSkisWall = 0;
    // Last settled point, renewed at the start and the end of each lane move; its x is a lane
    // centre.
    engine::Vec3 oldPointBefore;
    // The lane the hero has reached. It changes on arrival, not when a swipe is accepted.
    int numberLaneOld = 0;
    // The lane being moved to, equal to numberLaneOld once the move has arrived.
    int numberLaneNew = 0;
    TypeCollider typeCollider = TypeCollider::top;
    std::uintptr_t checkEnterExitCol = 0;  // identity of the object of the last ground contact
    std::vector<engine::Handle<engine::Collider>> listCollCheck;
    std::string valueChallenge;
    int indexChallenge = -1;
    ObjectHandle itemCamera;
    // Board model that PlayRunClip shows again whenever a board run starts; an empty handle is
    // skipped.
    ObjectHandle skisHide;
    ObjectHandle skisNow;
    ObjectHandle myHotAirBalloon;
    float speedFlying = 1.0f, timeFlying = 0, runTimeFlying = 0;
    bool isFlying = false, mesFlyBalloon = false;

    // ---- Lanes, animation, commands ----
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void ReStart();
    void SetupShowMenu(int indexValue);
    // Returns the seconds one pass takes, clip length divided by speed: 3 seconds at speed 1.5
    // gives 2. Unlike CallAniNew it leaves mesAniRunNow alone.
    float CallAniMenu(const ClipRef& clip, float speedAni, bool loopAni);
    // A maxSpeed of -1 switches the cap off.
    void CallAniNew(const ClipRef& clip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    void MoveHero(bool moveLeft);
    void SetDoneMoveLeftRight();
    void AutoControlLast();
    // True only if a duck was ended and SetFallingAfterAction returned true.
    bool ResetDown(bool addFore, bool checkDown);
    // autoReturn respects clips that must not be cut off; false overrides them.
    void SetReturnRunBasic(bool autoReturn);
    void ReturnRunBasic();
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void ResetStatus();
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    void RemoveSpeedSlow();
    void RunMoveHero();

    // ---- Jumps, falls, ground, move back, balloon ----
    void JumpHero();
    void RunJumpHero();
    void RunBackHero();
    void RunFlyBalloon();
    void SetFallJumpHero();
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    bool CheckNearGround(float heightCheck);
    float GetGroundNear();
    void SetAniFalling();
    void HandleOnTerrain();
    void HandleLanding(engine::SceneObject* ground);
    void HandleLeaveGround(const engine::Contact& contact);
    void BackHero(float timeMore);
    void SetDoneBackHero();
    void GetCollWhenBack();
    // Also reached by message, with timeMore 1.0 when no number is sent.
    void HandleBackHero(float timeMore);
    engine::Vec3 GetOldPoint() const { return oldPointBefore; }
    void FlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();

    // ---- Contacts and crashes ----
    void HandleSolidContact(const engine::Contact& contact);
    void HandleTrigger(engine::Collider& trigger);
    void ColliderWithBarrier(TypeFalling typeDie);
    void ColliderObjectSlowSpeed();
    void RebornSkis();
    void ShowBoxSaveMe();
    // Called from ReturnRunBasic when the game is over and the clip of a fallB has ended.
    void ShowPanelCrack();
    void SetStopGame();
    // ReStart has this called every half second, the first time after half a second.
    void CheckCeintBlock();
    void SetBackObjectFollow();
    // ReStart schedules this once, Modules::timeFarEnemy seconds after the start of the run.
    void UpdateFarEnemy();

    // ---- Power-ups ----
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void UseSkis();
    void RemoveGuide();
    void RemoveSkisItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveJumperItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void SetAniAddMagnet();
    void SetAniAddRocket();
    void SetAniAddJumper();
    void SetAniAddCable();
    void SetAniAddBalloon();
    void SetAniAddBonus();
    void SetAniRemoveSkis();
    void SetAniRemoveMagnet();
    void SetAniRemoveJumperRocketCable();
    void SetAniAfterFall();
    void SetLaneFollowItem(float pointItems);
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void RemoveProgress(TypeItems codeItem);
    void UpdateXPoint();
    void AudoHideChallenge();
    void ResetItemUse();
    // onFrame calls this with 0 when the hero drops below y -5 on the bonus road.
    void SetDownBonusRoad(int typeAni);
    void CheckEffectBonusDone();

    // ---- Engine hooks ----
    void onFirstFrame() override;
    // Clips are settled before the motions are advanced, and the fall limits are tested last, on
    // the new position.
    void onFrame() override;
    void onContactEnter(const engine::Contact& contact) override;
    void onContactExit(const engine::Contact& contact) override;
    void onTriggerEnter(engine::Collider& trigger) override;
    // Delayed calls, animation events and other objects reach the hero by name.
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

    // The body of the hero, or none.
    engine::RigidBody* Body() const;
    // The hero component of Modules::mainCharacter, or none.
    static HeroController* Main();

private:
    // One-shot or looping clip of the current run family, by the tables of the lane rules.
    void PlayRunClip();
    void PlaySideClip(bool left);
    void PlayJumpClip();
    void PlayDownClip();
    // Plays without extra speed and without a cap; the run clip follows through ReturnRunBasic.
    void PlayOnce(const ClipRef& clip, TypeAniRun typeAni, float speedMore = 1.0f);
    void SetPosition(engine::Vec3 p);
    // Origin of the up and down ray tests.
    engine::Vec3 RayOrigin() const;
    engine::Vec3 Position() const;
    void SetColliderHeight(float scaleY, float pointY);
    // Changes the x scale alone, so a duck in progress keeps its halved height.
    void SetColliderWidth(float scaleX);
    void AdvanceGuide(int fromStep);
    void ScheduleFarEnemy();
    // While one of these runs, jumping, ducking and calling a board are refused and swipes beyond
    // the outer lanes are ignored.
    bool FlightActive() const { return Modules::useRocket || Modules::useJumper || Modules::useCable; }
    void AttachModel(engine::SceneObject* model, const std::string& name);
    void RemoveModel(const std::string& name);
    void ClearMovesForBonus();
    void SetChildrenShown(bool on);
    TypeCollider Classify(const engine::Contact& contact, const BarrierInformation* barrier) const;
    void ClearAroundHero();
    // Ends the hoverboard through its timer panel, or at once when it has none.
    void EndHoverboardNow();
    void HideBoardForFlight();
    void SetGuideText(const std::vector<std::string>& texts);
    void ConsumePickup(engine::SceneObject& item);
    bool BonusPanelShowing() const;
};
