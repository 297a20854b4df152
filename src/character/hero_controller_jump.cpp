/*
 * Drives the hero's jumps, falls, moves back and balloon rides: one call sets flags and speeds,
 * and later calls advance the motion step by step. JumpHero picks a speed and peak, RunJumpHero
 * climbs to it, and SetFallJumpHero holds the hero there until timers or the bonus road release
 * him. A release sets checkFalling, without which HandleLanding ignores ground contact. BackHero
 * and RunBackHero slide the hero to oldPointBefore.x, and the balloon methods follow the same
 * start, step and release pattern.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "character/camera_controller.h"
#include "character/hero_controller.h"
#include "character/hero_outside_calls.h"
#include "character/hero_queries.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "world/barrier_information.h"
#include "world/bonus_road_down.h"
#include "world/terrain_controller.h"

using hero_queries::CastRay;
using hero_queries::HitObject;

// Without a pointCheckRay object, rays start one unit above the hero's position, so distances
// measured from here include that unit.
engine::Vec3 HeroController::RayOrigin() const {
    engine::SceneObject* point = pointCheckRay.get();
    return point ? point->position() : object()->position() + engine::Vec3{0, 1, 0};
}

// ---- Jump ----

void HeroController::JumpHero() {
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    engine::Vec3 p = Position();
    // A jump begun during a lane move, another jump or a move back keeps the point recorded
    // earlier, because BackHero uses its x as the target. The x is lane number times lane spacing:
    // lane -1 with a spacing of 3 gives -3.
    if (!mesStartMove && !mesStartJump && !mesStartBack) oldPointBefore = {numberLaneOld * moveLeftRight, p.y, 0};
    engine::RigidBody* body = Body();
    if (body) body->setKinematic(false);
    speedJump = numSpeedAct * speedJumpNormal;
    countTimeFallNormal = 0;
    timeLerpJump = 1.0f;
    // Plain and power jumps peak relative to the starting height, while the bonus, jumper, rocket
    // and cable peaks below are absolute. From y 2, a plain height of 3 peaks at 5, but a rocket
    // height of 20 peaks at 20.
    maxHeightJump = p.y + jumpNormalHeight;
    bool kinematic = false;
    // The first matching branch wins, so a jump in the bonus state ignores a jumper or rocket that
    // is also in use.
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        speedJump = numSpeedAct * speedJumpBonus;
        maxHeightJump = jumpBonusHeight;
        kinematic = true;
        timeLerpJump = 0.02f;
        Modules::startBonusRoad = false;
        if (engine::SceneObject* panel = Modules::panelBGEffectBonus.get()) {
            panel->setShown(true);
            hero_calls::FireTrigger(panel, "TriOpen");
        }
    } else if (Modules::useJumper) {
        speedJump = numSpeedAct * speedJumpJumper;
        maxHeightJump = jumpJumperHeight;
        kinematic = true;
        timeLerpJump = 0.03f;
        countTimeFallJumper = 0;
        Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
    } else if (Modules::useRocket) {
        speedJump = numSpeedAct * speedJumpRocket;
        maxHeightJump = jumpRocketHeight;
        kinematic = true;
        timeLerpJump = 0.02f;
        Modules::PlayAudioClipFree(Modules::audioRocket, false);
    } else if (Modules::useCable) {
        speedJump = numSpeedAct * speedJumpCable;
        maxHeightJump = jumpCableHeight;
        kinematic = true;
        timeLerpJump = 0.02f;
        Modules::PlayAudioClipFree(Modules::audioCable, false);
    } else if (Modules::usePower) {
        countTimeFallPower = 0;
        // A high jump only where the ceiling leaves room for it.
        auto above = CastRay(RayOrigin(), {0, 1, 0});
        // No hit above counts as enough room. Starting at y 0 with a power height of 10, a ceiling
        // at 13 forces the plain jump and one at 14 allows the high one.
        if (!above || above->point.y > p.y + jumpPowerHeight + 3.6f) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = p.y + jumpPowerHeight;
        } else {
            // Under a low ceiling it is a plain jump, so it also holds only the plain time at the top.
            countTimeFallPower = timeFallPower;
        }
    }
    // The body was made non-kinematic at the start, so plain and power jumps stay that way.
    // Gravity goes off for both kinds, since RunJumpHero sets the height itself and gravity would
    // pull against it.
    if (body && kinematic) body->setKinematic(true);
    doneJumpHero = false;
    if (body) {
        body->setUseGravity(false);
        body->setInterpolate(false);
    }
    timeBeginJump = 1.0f;
    addMoreMove = 0;
    mesStartJump = true;
    hero_calls::SetTimeFollow(FlightActive() ? timeLerpJump * p.y : timeLerpJump);
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    // The divisor grows by 0.01 per call and reaches its cap after 50 calls, so a climb at speed
    // 30 eases down to 20. This growth counts calls, while the distance moved also scales with
    // deltaTime.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    engine::Vec3 p = Position();
    engine::Vec3 target{p.x, maxHeightJump, 0};
    engine::Vec3 moved = engine::moveTowards(p, target, (speedJump / timeBeginJump) * engine::deltaTime());
    SetPosition(moved);
    // mesStartJump stays set at the peak, so this branch is taken again on later calls. That
    // repetition is what lets SetFallJumpHero add up its hold times.
    if (target.y - moved.y <= 0) {
        SetFallJumpHero();
        return;
    }
    if ((Modules::useJumper && moved.y < jumpJumperHeight) || (Modules::useRocket && moved.y < jumpRocketHeight) ||
        (Modules::useCable && moved.y < jumpCableHeight)) {
        // The camera's follow time grows with height: a factor of 0.02 gives 0.2 at height 10 and
        // 0.6 at height 30. It stays in force until ResetTimeFollow is called when the fall
        // begins.
        hero_calls::SetTimeFollow(timeLerpJump * moved.y);
        hero_calls::LowerPitch(70 * engine::deltaTime());
    }
}

// Runs repeatedly while the hero is at the peak. An early return leaves mesStartJump set and so
// means "not yet"; only reaching the end starts the fall.
void HeroController::SetFallJumpHero() {
    // A nonzero value turns the peak into a move back at half speed. It is cleared first so that
    // the next call takes the normal path, and the barriers are gathered before BackHero because
    // RunBackHero tests against that list.
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.5f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    // While either panel is open the hold timers stand still and no fall begins.
    if (hero_calls::HasPanel(TypeItems::jetpack) || hero_calls::HasPanel(TypeItems::hoverbike)) return;
    float dt = engine::deltaTime();
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        if (!Modules::startBonusRoad) {
            engine::SceneObject* panel = Modules::panelBGEffectBonus.get();
            // hideMeshBonus limits this scene switch to the first call that finds the panel
            // showing. Lane numbers and x are zeroed together so that the lane state matches the
            // hero's new place.
            if (!hideMeshBonus && BonusPanelShowing()) {
                hideMeshBonus = true;
                hero_calls::ShadowSetActive(object(), false);
                SetChildrenShown(false);
                numberLaneOld = numberLaneNew = 0;
                SetPosition({0, Position().y, 0});
                oldPointBefore = Position();
                hero_calls::ChaserHideMesh();
                if (TerrainController* terrain = TerrainController::Find()) terrain->SetBonusScene();
                if (CameraController* cam = hero_calls::FollowCamera())
                    cam->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, Modules::timeShowChest, 1.0f);
                Modules::PlayAudioClipLoop(Modules::audioRoadBonus, hero_calls::CameraObject());
                hero_calls::FireTrigger(panel, "TriClose");
            }
            // Until startBonusRoad is set, every call pins the hero at the bonus height and leaves
            // before the timers.
            SetPosition({Position().x, jumpBonusHeight, 0});
            return;
        }
        // The bonus road is ready: drop onto it.
        Modules::statusGame = StatusGame::play;
        Modules::startBonusRoad = false;
        hideMeshBonus = false;
        // Ends a lane move or move back left over from before the bonus; otherwise RunBackHero
        // would carry on with it during the drop.
        mesStartMove = false;
        doneMoveLeftRight = true;
        mesStartBack = false;
        doneBackHero = true;
        hero_calls::ShadowSetActive(object(), true);
        SetChildrenShown(true);
        SetAniFalling();
        hero_calls::ResetTimeFollow();
    } else if (Modules::useJumper) {
        // The item's hold runs out before the normal one starts counting, so the two add up: 0.5 s
        // for the jumper and 0.1 s normal keep the hero up for about 0.6 s.
        if (countTimeFallJumper < timeFallJumper) {
            countTimeFallJumper += dt;
            return;
        }
    } else if (Modules::usePower) {
        if (countTimeFallPower < timeFallPower) {
            countTimeFallPower += dt;
            return;
        }
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }
    mesStartJump = false;
    // From here HandleLanding accepts ground contact. doneJumpHero stays false until
    // HandleOnTerrain, which keeps SetFallingAfterAction out of the whole jump, fall included.
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = {numberLaneOld * moveLeftRight, Position().y, 0};
    AddForceHero(7);
    // The use flags select the hold above, so the item is removed only after that hold has ended.
    if (Modules::useJumper) {
        RemoveJumperItem(true);
        hero_calls::ResetTimeFollow();
    } else if (Modules::useRocket) {
        RemoveRocketItem(true);
        hero_calls::ResetTimeFollow();
    } else if (Modules::useCable) {
        RemoveCableItem(true);
        hero_calls::ResetTimeFollow();
    }
}

void HeroController::SetChildrenShown(bool on) {
    for (engine::SceneObject* child : object()->children()) child->setShown(on);
}

// ---- Ground ----

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    // True is returned only when a fall was started. False covers both a refused call and one that
    // restored the body but found ground near or skipped the check.
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect ||
        FlightActive() || !doneJumpHero)
        return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(7);
    if (checkDown && !isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

bool HeroController::CheckNearGround(float heightCheck) {
    engine::Vec3 origin = RayOrigin();
    auto hit = CastRay(origin, {0, -1, 0});
    // Finding nothing below counts as near ground, so callers do not start the falling animation.
    if (!hit) return true;
    // For an object with BonusRoadDown its trap status alone decides, whatever the distance.
    if (engine::SceneObject* obj = HitObject(*hit))
        if (auto* trap = obj->get<BonusRoadDown>()) return !trap->GetStatusTrap();
    // The distance runs from the ray origin, so with the fallback origin a limit of 5.5 reaches
    // 4.5 below the hero's position.
    return std::abs(hit->point.y - origin.y) <= heightCheck;
}

float HeroController::GetGroundNear() {
    // The ray drops at x 0 and z 0, so the result does not depend on the hero's lane.
    engine::Vec3 origin{0, RayOrigin().y, 0};
    int terrain = engine::layers::index("QTV-Terrain");
    for (int i = 0; i < 6; ++i) {
        auto hit = CastRay(origin, {0, -1, 0});
        if (!hit) return 0;
        engine::SceneObject* obj = HitObject(*hit);
        auto* barrier = obj ? obj->get<BarrierInformation>() : nullptr;
        if (obj && obj->layer() == terrain && !barrier) return hit->point.y;
        if (barrier && barrier->neverDestroy) return hit->point.y;
        // Anything that is neither bare terrain nor a neverDestroy barrier is passed through by
        // restarting just beneath the hit: a hit at 3 makes the next ray start at 2.9. After six
        // such hits the result is 0, the same as for no ground.
        origin = hit->point - engine::Vec3{0, 0.1f, 0};
    }
    return 0;
}

void HeroController::SetAniFalling() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal: PlayOnce(aniFallNormal, TypeAniRun::fallNormal); break;
        case TypeAniRun::runMagnet: PlayOnce(aniFallMagnet, TypeAniRun::fallMagnet); break;
        case TypeAniRun::runSkis: PlayOnce(aniFallSkis, TypeAniRun::fallSkis); break;
        case TypeAniRun::runSkisMagnet: PlayOnce(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet); break;
        // Other animations keep playing, yet statusHero still becomes fall.
        default: break;
    }
    statusHero = StatusHero::fall;
}

void HeroController::HandleOnTerrain() {
    oldPointBefore = {numberLaneOld * moveLeftRight, Position().y, 0};
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    hero_calls::ResetTimeFollow();
    statusHero = StatusHero::run;
}

void HeroController::HandleLanding(engine::SceneObject* ground) {
    // HandleOnTerrain clears checkFalling, so further contacts after a landing stop here until a
    // new fall begins.
    if (!checkFalling || FlightActive()) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        if (mesAniRunNow != TypeAniRun::balloonDriver) return;
        HandleOnTerrain();
        PlayOnce(aniMoveDown, TypeAniRun::balloonDown);
        // Without a landing clip the return to play must still come.
        mesAniRunNow = TypeAniRun::balloonDown;
        // Parented to the ground, the balloon moves with it rather than with the hero until the
        // delayed DestroyBalloon call.
        if (engine::SceneObject* balloon = myHotAirBalloon.get(); balloon && ground) balloon->setParent(ground, true);
        callAfter("DestroyBalloon", 3.0f, [this] { DestroyBalloon(); });
        hero_calls::EnableHeightFog(false, true);
        return;
    }
    if (Modules::statusGame != StatusGame::play) return;
    HandleOnTerrain();
    if (!isDown) SetReturnRunBasic(false);
    AutoControlLast();
}

void HeroController::HandleLeaveGround(const engine::Contact& contact) {
    if (Modules::statusGame != StatusGame::play) return;
    engine::SceneObject* other = contact.otherObject.get();
    // Only leaving the object whose address is stored in checkEnterExitCol counts; losing contact
    // with another one is ignored.
    if (!other || reinterpret_cast<std::uintptr_t>(other) != checkEnterExitCol) return;
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(7);
    // Ground within reach keeps the running animation, so crossing a small gap or step does not
    // look like a fall.
    if (!isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        hero_calls::ResetTimeFollow();
    }
}

// ---- Move back ----

void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    auto mask = engine::layers::bit(engine::layers::index("QTV-Barrier"));
    // The barriers are kept as handles, and RunBackHero checks each for null and for being active
    // before using it.
    for (engine::Collider* c : engine::runtime().system<engine::PhysicsWorld>().overlapSphere(Position(), 15, mask))
        listCollCheck.emplace_back(c);
}

void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    // Stores the direction of travel for the arrival test. Going from x 2 to 0 gives -1: at 0.5
    // the product (0 - 0.5) * -1 is still positive, and at 0 it is no longer above zero, so the
    // move ends.
    sightCheckBack = oldPointBefore.x < Position().x ? -1 : 1;
    doneBackHero = false;
    if (engine::RigidBody* body = Body()) {
        body->setKinematic(false);
        body->setUseGravity(false);
        body->setInterpolate(true);
    }
    mesStartMove = false;
    mesStartBack = true;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    engine::Vec3 p = Position();
    for (const auto& handle : listCollCheck) {
        engine::Collider* c = handle.get();
        if (!c || !c->isActive() || !c->bounds().contains(p)) continue;
        // The first barrier passed through decides, and only once: the board is lost or the crash
        // starts once per move back, not again on every frame spent inside the barrier.
        listCollCheck.clear();
        if (Modules::useSkis) {
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        }
        // Leaving the loop is required here, because clearing the list has invalidated its
        // iterators.
        break;
    }
    engine::Vec3 target{oldPointBefore.x, p.y, 0};
    engine::Vec3 moved = engine::moveTowards(p, target, speedBack * engine::deltaTime());
    SetPosition(moved);
    if ((target.x - moved.x) * sightCheckBack <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    handleJumpSkisWall = 0;
    mesStartBack = false;
    doneBackHero = true;
    // The flags above are reset first so that the move back ends in these modes too, while
    // position, body and force are left alone.
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect || FlightActive())
        return;
    SetPosition({oldPointBefore.x, Position().y, 0});
    SetRigibodyNormal();
    if (Modules::statusGame == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        if (engine::random::range(0, 2) == 0)
            PlayOnce(aniSideLeft, TypeAniRun::seeSideLeft);
        else
            PlayOnce(aniSideRight, TypeAniRun::seeSideRight);
    }
    AddForceHero(7);
}

void HeroController::HandleBackHero(float timeMore) {
    // A move back already under way is not restarted, so its speed and direction stay as they were
    // set.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

// ---- Balloon ----

void HeroController::FlyBalloon() {
    checkFalling = false;
    hero_calls::ResetTimeFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (engine::RigidBody* body = Body()) {
        body->setKinematic(true);
        body->setUseGravity(false);
        body->setInterpolate(false);
    }
    mesFlyBalloon = true;
    hero_calls::EnableHeightFog(true, false);
    // Time is counted only once balloonHeight is reached, so the climb does not shorten the
    // flight.
    runTimeFlying = 0;
}

void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon) return;
    float dt = engine::deltaTime();
    engine::Vec3 p = Position();
    engine::Vec3 moved = engine::moveTowards(p, {p.x, balloonHeight, 0}, speedFlying * dt);
    SetPosition(moved);
    if (moved.y >= balloonHeight) {
        // isFlying makes the scene change happen once per flight, on the first step at full
        // height.
        if (!isFlying) {
            if (TerrainController* terrain = TerrainController::Find()) terrain->SetNewScene(-1);
            isFlying = true;
        }
        runTimeFlying += dt;
        if (runTimeFlying >= timeFlying) SetFallBalloon();
    } else {
        hero_calls::LowerPitch(70 * dt);
    }
}

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    isFlying = false;
    // Lets HandleLanding take its flyScene branch, which finishes the ride and schedules the
    // balloon's removal.
    checkFalling = true;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    if (CameraController* cam = hero_calls::FollowCamera()) cam->ResetDeltaPoint();
}

void HeroController::DestroyBalloon() {
    if (engine::SceneObject* balloon = myHotAirBalloon.get()) balloon->destroy();
    myHotAirBalloon.reset();
}
