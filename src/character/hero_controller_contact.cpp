/*
 * Turns the hero's physics contacts into game events: landings, stumbles, crashes, wall rides and
 * pickups. Classify sorts a solid contact into a side, and HandleSolidContact maps that side to a
 * landing, a slowdown, a wall ride or a crash through ColliderWithBarrier, where an active
 * hoverboard is spent before the hero falls. A trigger goes through HandleTrigger and usually
 * ConsumePickup, which passes the item's effect to RunFunctionItem. Modules::statusGame decides
 * whether a contact gets a response, and Modules::distanceEnemy carries the stumble count from one
 * contact to the next.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "character/camera_controller.h"
#include "character/hero_controller.h"
#include "character/hero_outside_calls.h"
#include "online/network_magnager.h"
#include "character/hero_queries.h"
#include "flow/flow_outside_calls.h"
#include "monetisation/ad_manager.h"
#include "platform/core/runtime.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/rigid_body.h"
#include "state/find_all.h"
#include "world/barrier_information.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/move_to_magnet.h"

namespace {

std::uintptr_t IdOf(const engine::SceneObject* o) { return reinterpret_cast<std::uintptr_t>(o); }

// The part that was touched: the other collider's own object, else the object holding its body.
engine::SceneObject* TouchedPart(const engine::Contact& contact) {
    if (engine::Collider* c = contact.otherCollider.get()) return c->object();
    return contact.otherObject.get();
}

// Looks on the part itself, then one level up, so a barrier built from several child colliders can
// carry a single BarrierInformation on their parent. A grandparent is not searched.
BarrierInformation* BarrierOf(engine::SceneObject* part) {
    if (!part) return nullptr;
    if (auto* b = part->get<BarrierInformation>()) return b;
    engine::SceneObject* parent = part->parent();
    return parent ? parent->get<BarrierInformation>() : nullptr;
}

}  // namespace

void HeroController::onContactEnter(const engine::Contact& contact) { HandleSolidContact(contact); }

void HeroController::onContactExit(const engine::Contact& contact) { HandleLeaveGround(contact); }

void HeroController::onTriggerEnter(engine::Collider& trigger) { HandleTrigger(trigger); }

// ---- Solid contacts ----

TypeCollider HeroController::Classify(const engine::Contact& contact, const BarrierInformation* barrier) const {
    TypeCollider result = TypeCollider::front;
    engine::SceneObject* part = TouchedPart(contact);
    engine::Collider* partCollider = contact.otherCollider.get();
    if (!contact.points.empty() && part) {
        engine::Vec3 p = contact.points.back().point;
        engine::SceneObject* volume = myCollider.get();
        if (!volume && contact.collider) volume = contact.collider->object();
        engine::Vec3 local = volume ? volume->toLocalPoint(p) : p - Position();
        engine::Vec3 partPos = part->position();
        // Compares with the stored oldPointBefore, not with the current position. A part within
        // 1.5 of it in x lies in the lane the hero came from, so a touch on its side still counts
        // as head-on.
        bool inLaneOfBefore = std::abs(partPos.x - oldPointBefore.x) <= 1.5f;
        // While the hero is down, higher points of the volume already count as under the feet: a
        // local y of -0.2 passes as bottom when isDown is set and fails otherwise.
        float floor = isDown ? -0.1f : -0.4f;
        if (local.y < floor) {
            result = TypeCollider::bottom;
            // Feet against the side of a tall barrier are a crash, not a landing. The top is the
            // collider's own, since its size need not come from the object's scale.
            float top = partCollider ? partCollider->bounds().max().y : partPos.y + part->worldScale().y * 0.5f;
            // With p.y at 0.2, a top at 3.0 gives 1.5, which is more than 0.2, so the hit is
            // front; a top at 1.0 gives -0.5 and stays a landing. Without a BarrierInformation, or
            // with type neverFall, height is not tested.
            if (barrier && barrier->typeBarrier != TypeBarrier::neverFall && top - 1.5f > p.y)
                result = TypeCollider::front;
        } else if (local.x < -0.05f || local.x > 0.05f) {
            result = local.x < 0 ? TypeCollider::left : TypeCollider::right;
            if (inLaneOfBefore) result = TypeCollider::front;
        } else {
            result = TypeCollider::front;
            // A central touch is a crash unless the part's centre already lies behind the hero in
            // z, or it is a neverFall barrier in the lane the hero came from. Both of these count
            // as ground.
            if (partPos.z < Position().z ||
                (barrier && barrier->typeBarrier == TypeBarrier::neverFall && inLaneOfBefore))
                result = TypeCollider::bottom;
        }
    }
    // The barrier's own settings outrank the measured side. slowSpeed skips the wall test, so its
    // wall flags have no effect, while alwaysFall drops the measured side but can still become a
    // wall.
    if (barrier) {
        bool wallTest = false;
        if (barrier->typeBarrier == TypeBarrier::slowSpeed) {
            result = TypeCollider::slower;
        } else if (barrier->typeBarrier == TypeBarrier::alwaysFall) {
            result = TypeCollider::front;
            wallTest = true;
        } else {
            wallTest = result == TypeCollider::front || result == TypeCollider::bottom;
        }
        if (wallTest) {
            if (barrier->isWallLeft)
                result = TypeCollider::left;
            else if (barrier->isWallRight)
                result = TypeCollider::right;
        }
    }
    return result;
}

void HeroController::HandleSolidContact(const engine::Contact& contact) {
    engine::SceneObject* part = TouchedPart(contact);
    engine::SceneObject* other = contact.otherObject.get() ? contact.otherObject.get() : part;
    StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        if (other) checkEnterExitCol = IdOf(other);
        return;
    }
    doneJumpHero = true;
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    BarrierInformation* barrier = BarrierOf(part);
    typeCollider = Classify(contact, barrier);
    if (typeCollider == TypeCollider::bottom && other) checkEnterExitCol = IdOf(other);
    // The side is stored in typeCollider before this return, so it stays current in flight even
    // though no landing or crash follows.
    if (FlightActive()) return;
    switch (typeCollider) {
        case TypeCollider::bottom: HandleLanding(other); break;
        case TypeCollider::left:
        case TypeCollider::right: {
            bool left = typeCollider == TypeCollider::left;
            // doneBackHero is false while an earlier push back is unfinished, so this is a second
            // side hit in a row. It costs the board or, without one, the run.
            if (!doneBackHero) {
                if (Modules::useSkis)
                    RebornSkis();
                else
                    ColliderWithBarrier(TypeFalling::backScene);
            } else if (handleJumpSkisWall != 0) {
                // already riding a wall
            } else if (barrier && barrier->supportSkis && Modules::useSkis) {
                JumpHero();
                // 1 stands for a ride on the left wall and 2 for the right. Until it is 0 again,
                // further side contacts end in the empty branch above.
                handleJumpSkisWall = left ? 1 : 2;
                if (left)
                    PlayOnce(Modules::useMagnet ? aniLeftSkisWallMagnet : aniLeftSkisWall,
                             Modules::useMagnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis);
                else
                    PlayOnce(Modules::useMagnet ? aniRightSkisWallMagnet : aniRightSkisWall,
                             Modules::useMagnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis);
                if (engine::SceneObject* board = skisNow.get()) hero_calls::PlaySparks(board, left);
                doneMoveLeftRight = true;
                stopMoveLeftRight = true;
            } else {
                ColliderObjectSlowSpeed();
                GetCollWhenBack();
                // The flag is read again because the stumble above can end in ColliderWithBarrier,
                // which calls BackHero itself; the push back should not start twice.
                if (doneBackHero) {
                    BackHero(1.0f);
                    doneMoveLeftRight = true;
                    stopMoveLeftRight = true;
                }
            }
            break;
        }
        case TypeCollider::front:
            // The board is tested before the barrier, so it is spent even on an object without a
            // BarrierInformation. Without a board, a front hit on such an object does nothing.
            if (Modules::useSkis) {
                RebornSkis();
            } else if (barrier) {
                Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
                ColliderWithBarrier(barrier->typeFalling);
            }
            break;
        case TypeCollider::slower: ColliderObjectSlowSpeed(); break;
        default: break;
    }
}

// ---- Stumbles and crashes ----

void HeroController::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    // distanceEnemy is restored to at most 2. From there a first stumble makes it 1 and only slows
    // the run; another before UpdateFarEnemy makes it 0, which costs the board or ends in
    // policeCatch.
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy != 0) {
        // In flight the stumble is counted but the speed is left alone, because
        // CreateEffectItemFly keeps the flight speed in the same speedAddMoreUse.
        if (!FlightActive()) {
            Modules::speedAddMoreUse = Modules::speedSlowCollider;
            ScheduleFarEnemy();
        }
    } else if (Modules::useSkis) {
        EndHoverboardNow();
        Modules::distanceEnemy = 2;
        statusHero = StatusHero::run;
    } else {
        ColliderWithBarrier(TypeFalling::policeCatch);
    }
    Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    // On the bonus road a crash only ends the bonus. Returning here also keeps cancelAllCalls from
    // dropping the CheckEffectBonusDone poll that brings the hero back.
    if (Modules::useBonus) {
        SetDownBonusRoad(1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    // Called directly, since cancelAllCalls below would drop a camera return still pending from a
    // nextGate item. It must also come before the backScene case, whose SetTimeFollow it would
    // otherwise reset.
    SetBackObjectFollow();
    if (doneBackHero) {
        BackHero(1.0f);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
    }
    // Drops the delayed work of the run. ShowBoxSaveMe has to be scheduled after this, or it would
    // be cancelled along with the rest.
    cancelAllCalls();
    if (AdManager* ads = AdManager::instance.get()) ads->ShowInterstitial();
    float delay = 1.0f;
    switch (typeDie) {
        case TypeFalling::front:
            statusHero = StatusHero::fallA;
            PlayOnce(aniDieFront, TypeAniRun::dieFront);
            break;
        case TypeFalling::back:
            statusHero = StatusHero::fallA;
            PlayOnce(aniDieBack, TypeAniRun::dieBack);
            break;
        case TypeFalling::backScene:
            statusHero = StatusHero::fallB;
            PlayOnce(aniDieBackScene, TypeAniRun::dieBackScene);
            hero_calls::SetTimeFollow(0.01f);
            delay = 2.0f;
            break;
        default:
            statusHero = StatusHero::fallC;
            PlayOnce(aniDieCatch, TypeAniRun::dieCatch);
            Modules::distanceEnemy = 0;
            hero_calls::ChaserSetNearFarPoint(false);
            delay = 3.0f;
            break;
    }
    if (engine::SceneObject* panel = Modules::panelChallenge.get()) panel->setShown(false);
    // ShowBoxSaveMe opens the box only in this state, so a game that is stopped during the delay
    // of 1 to 3 seconds gets no box.
    Modules::statusGame = StatusGame::over;
    callAfter("ShowBoxSaveMe", delay, [this] { ShowBoxSaveMe(); });
}

void HeroController::ShowBoxSaveMe() {
    if (Modules::statusGame == StatusGame::stop) return;
    hero_calls::StopRecording();
    if (Modules::startViewOnline) {
        if (NetworkMagnager* rooms = NetworkMagnager::Find()) rooms->CancelRoom();
        return;
    }
    if (Modules::statusGame == StatusGame::over) hero_calls::OpenSaveMe();
}

void HeroController::ShowPanelCrack() {
    engine::SceneObject* panel = Modules::panelCrackGlass.get();
    if (!panel || panel->shownSelf()) return;
    panel->setShown(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
    hero_calls::SetTimeFollow(hero_calls::OriginTimeFollow());
}

void HeroController::EndHoverboardNow() {
    // The timer panel is the hoverboard's clock; without one the board ends here.
    if (hero_calls::HasPanel(TypeItems::hoverboard))
        hero_calls::RemovePanels(TypeItems::hoverboard);
    else
        RemoveSkisItem(true);
}

void HeroController::RebornSkis() {
    if (engine::SceneObject* par = Modules::parSkisCollider.get())
        if (auto* emitter = par->get<engine::ParticleEmitter>()) emitter->play();
    Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
    ClearAroundHero();
    EndHoverboardNow();
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

void HeroController::ClearAroundHero() {
    engine::SceneObject* hero = Modules::mainCharacter.get() ? Modules::mainCharacter.get() : object();
    // The cleared radius grows with speed, since a faster hero reaches the next obstacle sooner: a
    // range of 10 at speed 1.5 clears 15 units.
    float radius = Modules::rangeReborn * Modules::speedGame;
    flow_calls::ClearAround(hero->position(), radius, hero_queries::WorldMask(), true);
}

void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    auto hit = hero_queries::CastRay(RayOrigin(), {0, 1, 0});
    if (!hit) {
        Modules::SetAllowHoverbike(true);
        return;
    }
    engine::SceneObject* obj = hero_queries::HitObject(*hit);
    // A hit on the Default layer leaves the permission as it was. A hit on another layer, or one
    // without an object, withdraws it.
    if (obj && obj->layer() == engine::layers::index("Default")) return;
    Modules::SetAllowHoverbike(false);
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0, 1.0f);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    hero_calls::StopRecording();
    cancelAllCalls();
}

void HeroController::SetBackObjectFollow() {
    hero_calls::ResetTimeFollow();
    if (CameraController* cam = hero_calls::FollowCamera()) cam->SetObjectFollow(Modules::mainCharacter.get());
    if (engine::SceneObject* target = itemCamera.get()) target->destroy();
    itemCamera.reset();
}

// ---- Pickups and zones ----

void HeroController::HandleTrigger(engine::Collider& trigger) {
    if (Modules::statusGame != StatusGame::play) return;
    engine::SceneObject* item = trigger.object();
    auto* info = item ? item->get<ItemInformation>() : nullptr;
    if (!info) return;
    engine::Vec3 at = item->position();
    // The hero keeps to z = 0 whatever it touches.
    engine::Vec3 onTrigger{at.x, at.y, 0};
    switch (info->typeItem) {
        // The height set here lasts: SetLaneFollowItem, reached later through ConsumePickup, moves
        // x to the centre of a lane but keeps the current y.
        case TypeItems::trampoline:
        case TypeItems::roadBonus: SetPosition(onTrigger); break;
        case TypeItems::balloon: {
            SetPosition(onTrigger);
            DestroyBalloon();
            // Copied before the original is reset and hidden, so the copy that carries the hero
            // does not start out hidden.
            engine::SceneObject& balloon = engine::runtime().copy(*item, object(), item->position(), item->rotation());
            // The copy rides along: it must neither join the hero's volume nor act as a pickup.
            for (auto* v : FindAll<engine::Collider>(&balloon)) v->setEnabled(false);
            if (auto* copyInfo = balloon.get<ItemInformation>()) copyInfo->ResetItem();
            myHotAirBalloon = &balloon;
            info->ResetItem();
            item->setShown(false);
            RunFunctionItem(TypeItems::balloon, at.x, false);
            return;
        }
        case TypeItems::challenge:
            // Stored before ConsumePickup runs, because RunFunctionItem takes no challenge data as
            // arguments and reads these two fields instead.
            valueChallenge = info->valueText;
            indexChallenge = info->indexText;
            break;
        case TypeItems::nextGate:
            if (engine::SceneObject* target = info->pointFllow.get()) {
                itemCamera = item;
                item->setParent(nullptr, true);
                if (CameraController* cam = hero_calls::FollowCamera()) cam->SetObjectFollow(target);
                hero_calls::SetTimeFollow(0.5f);
                callAfter("SetBackObjectFollow", 2.0f, [this] { SetBackObjectFollow(); });
            } else {
                RunFunctionItem(TypeItems::nextGate, at.x, false);
            }
            return;
        case TypeItems::startTunner: Modules::SetAllowHoverbike(false); return;
        case TypeItems::endTunner: Modules::SetAllowHoverbike(true); return;
        case TypeItems::coin: {
            if (item->get<MoveToMagnet>()) return;  // being pulled by a magnet
            engine::SceneObject* visual = item->child(0);
            if (visual && !visual->shownSelf()) return;
            if (auto* effects = HighItemsController::Find()) effects->PlayEffectEatCoins(at);
            break;
        }
        default: break;
    }
    ConsumePickup(*item);
}

void HeroController::ConsumePickup(engine::SceneObject& item) {
    auto* info = item.get<ItemInformation>();
    if (!info) return;
    // Type and position are read before the item is reset and hidden, so neither step can change
    // what RunFunctionItem receives.
    TypeItems type = info->typeItem;
    engine::Vec3 at = item.position();
    if (type != TypeItems::coin)
        if (auto* effects = HighItemsController::Find()) effects->PlayEffectEatItems(at);
    info->ResetItem();
    if (type != TypeItems::trampoline && type != TypeItems::roadBonus) item.setShown(false);
    RunFunctionItem(type, at.x, false);
}
