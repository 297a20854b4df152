/*
 * Starts and ends the effects of items. RunFunctionItem applies a pickup or purchase, the
 * SetAniAdd methods switch the hero to the matching run family, and the Remove methods take the
 * effect off again. The use flags in Modules say what is active, and typeAniRun names the run
 * family that goes with them. A new flight replaces the one before, while the magnet and the board
 * combine with a run. SetAniAfterFall reads the flags, so they must be up to date before it is
 * called. The last part brings the hero back from the bonus road behind a screen cover.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "character/camera_controller.h"
#include "character/hero_controller.h"
#include "character/hero_outside_calls.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/particles/particle_emitter.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "world/high_items_controller.h"
#include "world/terrain_controller.h"

namespace {

void SetText(const TextHandle& handle, const std::string& value) {
    if (engine::UiText* text = handle.get()) text->text = value;
}

void SetShown(const ObjectHandle& handle, bool on) {
    if (engine::SceneObject* o = handle.get()) o->setShown(on);
}

void PlayParticles(const ObjectHandle& handle, bool on) {
    engine::SceneObject* o = handle.get();
    if (!o) return;
    auto* emitter = o->get<engine::ParticleEmitter>();
    // The emitter may sit on a child rather than on the object itself; if neither has one, the
    // call does nothing.
    if (!emitter) emitter = o->getInChildren<engine::ParticleEmitter>(true);
    if (!emitter) return;
    if (on)
        emitter->play(true);
    else
        emitter->stop(true);
}

// The screen cover of the bonus road; a missing cover counts as shown so the road never hangs on it.
bool BonusCoverShown() {
    engine::SceneObject* panel = Modules::panelBGEffectBonus.get();
    return !panel || hero_calls::InAnimationState(panel, "BGEffectBonusRoadShow");
}

}  // namespace

bool HeroController::BonusPanelShowing() const { return BonusCoverShown(); }

// The name is the key by which RemoveModel and HideBoardForFlight find the model later, so both
// ends must spell it alike.
void HeroController::AttachModel(engine::SceneObject* model, const std::string& name) {
    Modules::SetModelUseItem(object(), codeBody, model, name, true);
}

void HeroController::RemoveModel(const std::string& name) { Modules::RemoveModelUseItem(object(), name); }

// ---- Pickups and consumables ----

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    // useBuy matters only to scoreBooster, and pointXItems only to items that pull the hero onto a
    // lane. Use flags are tested before they are set, so picking up an item that is still running
    // does not attach its model twice but does call SetPanelShowItem again.
    switch (codeItem) {
        case TypeItems::coin:
            Modules::coinPlayer += 1;
            SetText(Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
            break;
        case TypeItems::key:
            Modules::totalKey += 1;
            Modules::SaveKey();
            break;
        case TypeItems::sneaker:
            if (!Modules::usePower) {
                AttachModel(Modules::itemShoeLeft.get(), "ShoeLeft");
                AttachModel(Modules::itemShoeRight.get(), "ShoeRight");
            }
            Modules::usePower = true;
            Modules::SetPanelShowItem(TypeItems::sneaker, hero_calls::IconItem(1));
            break;
        case TypeItems::magnet:
            if (!Modules::useMagnet) AttachModel(Modules::itemMagnet.get(), "Magnet");
            Modules::useMagnet = true;
            Modules::SetPanelShowItem(TypeItems::magnet, hero_calls::IconItem(2));
            SetAniAddMagnet();
            break;
        case TypeItems::jetpack:
            if (!Modules::useRocket) AttachModel(Modules::itemRocket.get(), "Rocket");
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useRocket = true;
            Modules::SetPanelShowItem(TypeItems::jetpack, hero_calls::IconItem(3));
            CreateEffectItemFly(1.0f);
            SetAniAddRocket();
            JumpHero();
            break;
        case TypeItems::trampoline:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useJumper = true;
            // After the family change: ending a replaced flight resets the flight effect.
            SetAniAddJumper();
            CreateEffectItemFly(0.75f);
            JumpHero();
            break;
        case TypeItems::xpoint:
            // The added share is remembered so it can be taken back: 3 becomes 6 with numberXpoint
            // at 3. If a bought booster then raises it to 7, RemoveXPointItem leaves 7 - 3 = 4 and
            // the booster survives. A second pickup while active does not double again.
            if (!Modules::useXPoint) {
                Modules::numberXpoint = Modules::xPointPlayer;
                Modules::xPointPlayer = 2 * Modules::xPointPlayer;
                Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, {}, Modules::containEffectAddPoint.get(), 0.3f);
                callAfter("UpdateXPoint", 0.3f, [this] { UpdateXPoint(); });
            }
            Modules::useXPoint = true;
            Modules::SetPanelShowItem(TypeItems::xpoint, hero_calls::IconItem(4));
            break;
        case TypeItems::hoverboard:
            Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case TypeItems::scoreBooster:
            // A found booster goes into the capped stock, while a bought one raises the multiplier
            // by 1 at once.
            if (!useBuy) {
                Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
                Modules::SaveScoreBooster();
            } else {
                Modules::xPointPlayer += 1;
                Modules::ShowPanelEffectAddPoint(1, {}, Modules::containEffectAddPoint.get(), 0.3f);
                callAfter("UpdateXPoint", 0.3f, [this] { UpdateXPoint(); });
            }
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case TypeItems::mysteryBox: Modules::totalMysteryBox += 1; break;
        case TypeItems::hoverbike:
            if (!Modules::useCable) AttachModel(Modules::itemCable.get(), "Cable");
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useCable = true;
            Modules::SetPanelShowItem(TypeItems::hoverbike, hero_calls::IconItem(5));
            CreateEffectItemFly(1.0f);
            SetAniAddCable();
            JumpHero();
            break;
        case TypeItems::balloon:
            SetLaneFollowItem(pointXItems);
            // Ends the flight speed and the doubled collider width of an earlier item; the balloon
            // runs under its own state, flyScene.
            RemoveEffectItemFly();
            // Moves in progress are marked finished and the requested ones dropped, so no jump or
            // lane change carries on into the balloon flight.
            doneBackHero = doneMoveLeftRight = doneJumpHero = true;
            mesStartMove = mesStartJump = mesStartBack = false;
            Modules::distanceEnemy = 2;
            Modules::statusGame = StatusGame::flyScene;
            SetAniAddBalloon();
            if (CameraController* cam = hero_calls::FollowCamera()) cam->UpdateDeltaPoint({0, 3, 0});
            if (auto* high = HighItemsController::Find()) high->ResetAllItems();
            break;
        case TypeItems::missions:
            Modules::runItemMissions += 1;
            if (Modules::runItemMissions == Modules::totalItemMissions) {
                Modules::newMissions = false;
                // The finished data is copied and saved as old before it is cleared; in the
                // reverse order the old record would be empty.
                Modules::dataMissionsOld = Modules::dataMissionsUse;
                Modules::SaveDataMissionsOld();
                Modules::dataMissionsUse = "";
                Modules::SaveDataMissions();
                SetShown(Modules::panelMissions, false);
                Modules::BonusMissionsChallenge(Modules::indexBonusMissions, "", Modules::totalBonusMissions, {});
            } else if (!Modules::dataMissionsUse.empty()) {
                Modules::UpdateValueMissions();
                SetShown(Modules::panelMissions, true);
            }
            break;
        case TypeItems::challenge:
            // Pieces count only in order: with two collected the list size is 2, so index 2 is
            // taken and index 3 is ignored.
            if (indexChallenge != static_cast<int>(Modules::listTextColect.size())) break;  // out of order
            Modules::listTextColect.push_back(valueChallenge);
            if (Modules::listTextColect.size() == Modules::listTextRequire.size()) {
                Modules::newChallenge = false;
                Modules::dataChallengeOld = Modules::dataChallengeUse;
                Modules::SaveDataChallengeOld();
                Modules::dataChallengeUse = "";
                Modules::SaveDataChallenge();
                SetShown(Modules::panelChallenge, false);
                Modules::BonusMissionsChallenge(Modules::indexBonusChallenge, "", Modules::totalBonusChallenge, {});
            } else if (!Modules::dataChallengeUse.empty()) {
                Modules::UpdateValueChallenge();
                SetShown(Modules::panelChallenge, true);
                callAfter("AudoHideChallenge", 2.0f, [this] { AudoHideChallenge(); });
            }
            break;
        case TypeItems::nextGate: break;
        case TypeItems::roadBonus:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useBonus = true;
            Modules::SetAllowHoverbike(false);
            // While the status is bonusEffect, solid contacts and triggers get no response, and
            // SetDownBonusRoad refuses to start the way back.
            Modules::statusGame = StatusGame::bonusEffect;
            Modules::runAffterDownBonus = false;
            SetAniAddBonus();
            JumpHero();
            break;
        case TypeItems::boxBonus: {
            if (!Modules::useBonus) break;
            Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
            static const int amounts[] = {15, 15, 10, 7};
            // r is the reward index and, less one, the place in amounts, so it has to stay within
            // 1 to 4: r = 3 reads amounts[2], which is 10.
            int r = engine::random::range(1, 5);
            Modules::BonusMissionsChallenge(r, "", amounts[r - 1], {});
            SetDownBonusRoad(2);
            break;
        }
        default: break;
    }
}

void HeroController::SetLaneFollowItem(float pointItems) {
    // Rounds x and then keeps only its side: 0.8 rounds to 1 and is still the middle lane, 1.7
    // rounds to 2 and is lane 1, and -3.2 is lane -1.
    int r = static_cast<int>(std::nearbyint(pointItems));
    int lane = r < -1 ? -1 : (r > 1 ? 1 : 0);
    // Old and new lane are made equal so that no lane change is left half done. oldPointBefore
    // follows below, so Classify compares later contacts with this lane.
    numberLaneOld = numberLaneNew = lane;
    SetPosition({lane * moveLeftRight, Position().y, 0});
    oldPointBefore = Position();
}

void HeroController::CreateEffectItemFly(float speedMore) {
    // speedMore scales the shared flight speed, so the trampoline's 0.75 gives three quarters of
    // what the jetpack gets. The value is overwritten, not multiplied, so repeated pickups do not
    // add up.
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    PlayParticles(Modules::parSpeedFly, true);
    SetColliderWidth(2 * originScaleX);
}

void HeroController::RemoveEffectItemFly() {
    // Sets fixed values instead of undoing steps, so it can also run when no flight is active.
    Modules::speedAddMoreUse = 1.0f;
    PlayParticles(Modules::parSpeedFly, false);
    SetColliderWidth(originScaleX);
}

void HeroController::RemoveProgress(TypeItems codeItem) { hero_calls::RemovePanels(codeItem); }

void HeroController::UpdateXPoint() { SetText(Modules::textXPointPlay, "x" + std::to_string(Modules::xPointPlayer)); }

void HeroController::AudoHideChallenge() { SetShown(Modules::panelChallenge, false); }

// ---- Run families ----

void HeroController::HideBoardForFlight() {
    // skisHide is changed only when a board was really hidden, so a second flight in a row does
    // not overwrite the stored board with nothing.
    if (engine::SceneObject* board = Modules::HideModelUseItem(object(), "Skis")) skisHide = board;
}

void HeroController::SetAniAddMagnet() {
    TypeAniRun next = typeAniRun;
    // The jumper has no magnet variant, so it keeps its clip, as does a family that already
    // includes the magnet. For those only ResetDown runs.
    switch (typeAniRun) {
        case TypeAniRun::runNormal: next = TypeAniRun::runMagnet; break;
        case TypeAniRun::runSkis: next = TypeAniRun::runSkisMagnet; break;
        case TypeAniRun::runRocket: next = TypeAniRun::runRocketMagnet; break;
        case TypeAniRun::runCable: next = TypeAniRun::runCableMagnet; break;
        default: break;
    }
    if (next != typeAniRun) {
        typeAniRun = next;
        PlayRunClip();
    }
    ResetDown(false, false);
}

// The cable is dropped by hand instead of through RemoveCableItem, because that would call
// RemoveEffectItemFly and wipe out the speed and width RunFunctionItem has just set with
// CreateEffectItemFly.
void HeroController::SetAniAddRocket() {
    RemoveProgress(TypeItems::hoverbike);
    HideBoardForFlight();
    if (Modules::useCable) {
        Modules::useCable = false;
        RemoveModel("Cable");
    }
    if (Modules::useJumper) Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    PlayRunClip();
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack);
    HideBoardForFlight();
    if (Modules::useRocket) {
        Modules::useRocket = false;
        RemoveModel("Rocket");
    }
    if (Modules::useJumper) Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    PlayRunClip();
}

void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideBoardForFlight();
    // Passing false keeps the fall clips out, since the jump clip below takes over at once.
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runJumper;
    PlayOnce(aniRunJumper, TypeAniRun::runJumper);
    ResetDown(false, false);
}

void HeroController::SetAniAddBalloon() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideBoardForFlight();
    if (Modules::useCable) {
        Modules::useCable = false;
        RemoveModel("Cable");
    }
    if (Modules::useRocket) {
        Modules::useRocket = false;
        RemoveModel("Rocket");
    }
    Modules::useJumper = false;
    // With the flight flags cleared, this picks the ground family that fits the board and the
    // magnet, neither of which the balloon takes away.
    SetAniAfterFall();
    PlayOnce(aniMoveUp, TypeAniRun::balloonUp);
    // Without a rise clip the balloon must still take off.
    mesAniRunNow = TypeAniRun::balloonUp;
}

void HeroController::SetAniAddBonus() {
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike})
        RemoveProgress(kind);
    // Removals that take setAni get false, so none of them starts a clip of its own ahead of the
    // bonus clip. With board and magnet gone, runNormal is the matching family.
    if (Modules::useSkis) RemoveSkisItem(false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    if (Modules::useXPoint) RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runNormal;
    PlayOnce(aniRunBonus, TypeAniRun::runBonus);
}

void HeroController::SetAniAfterFall() {
    if (Modules::useSkis)
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    else
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

void HeroController::SetAniRemoveSkis() {
    TypeAniRun next = typeAniRun;
    if (typeAniRun == TypeAniRun::runSkisMagnet) next = TypeAniRun::runMagnet;
    if (typeAniRun == TypeAniRun::runSkis) next = TypeAniRun::runNormal;
    if (next != typeAniRun) {
        typeAniRun = next;
        PlayRunClip();
    }
    ResetDown(false, false);
}

void HeroController::SetAniRemoveMagnet() {
    TypeAniRun next = typeAniRun;
    switch (typeAniRun) {
        case TypeAniRun::runMagnet: next = TypeAniRun::runNormal; break;
        case TypeAniRun::runSkisMagnet: next = TypeAniRun::runSkis; break;
        case TypeAniRun::runRocketMagnet: next = TypeAniRun::runRocket; break;
        case TypeAniRun::runCableMagnet: next = TypeAniRun::runCable; break;
        default: break;
    }
    if (next != typeAniRun) {
        typeAniRun = next;
        PlayRunClip();
    }
    ResetDown(false, false);
}

// The fall clip is picked from the flight that is ending, so typeAniRun may change only
// afterwards. For example, runRocketMagnet with the magnet still on plays fallRocket and then
// becomes runMagnet, or runSkisMagnet when a board is in use.
void HeroController::SetAniRemoveJumperRocketCable() {
    switch (typeAniRun) {
        case TypeAniRun::runRocket:
        case TypeAniRun::runRocketMagnet: PlayOnce(aniFallRocket, TypeAniRun::fallRocket); break;
        case TypeAniRun::runJumper: PlayOnce(aniFallJumper, TypeAniRun::fallJumper); break;
        case TypeAniRun::runCable:
        case TypeAniRun::runCableMagnet: PlayOnce(aniFallCable, TypeAniRun::fallCable); break;
        default: break;
    }
    SetAniAfterFall();
}

// ---- Ends of power-ups ----

void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    RemoveModel("Skis");
    if (setAni) SetAniRemoveSkis();
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    RemoveModel("ShoeLeft");
    RemoveModel("ShoeRight");
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    RemoveModel("Magnet");
    if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveXPointItem() {
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPoint();
    }
    Modules::useXPoint = false;
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    RemoveModel("Rocket");
    if (setAni) SetAniRemoveJumperRocketCable();
    // Resets speed and collider width as well, so a caller that replaces this flight with another
    // must create the new effect afterwards.
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    RemoveModel("Cable");
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// ---- Hoverboard from the stock ----

void HeroController::SetGuideText(const std::vector<std::string>& texts) {
    engine::SceneObject* panel = Modules::panelGameGuide.get();
    engine::SceneObject* textObj = Modules::GetChildGameObject(panel, "TextGuide");
    auto* text = textObj ? textObj->get<engine::UiText>() : nullptr;
    // A missing panel, or a language index outside the list, leaves the old text in place.
    if (text && Modules::indexLanguage >= 0 && Modules::indexLanguage < static_cast<int>(texts.size()))
        text->text = texts[Modules::indexLanguage];
}

void HeroController::UseSkis() {
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis < 1)
        return;
    // While the guide runs, a board can be used at step 4, which moves on to 5, or at 5 itself;
    // other steps return below without spending one. At step 4 an empty head start stock ends the
    // guide, and otherwise the hoverbike hint follows.
    if (Modules::gameGuide == "YES") {
        if (Modules::stepGuide == 4) {
            Modules::stepGuide = 5;
            if (Modules::totalHeadStart < 1) {
                SetGuideText(AllLanguages::playBeginMove);
                Modules::gameGuide = "NO";
                Modules::SaveGameGuide();
                callAfter("RemoveGuide", 1.0f, [this] { RemoveGuide(); });
            } else {
                Modules::SetAllowHoverbike(true);
                SetGuideText(AllLanguages::playUseHoverbike);
                if (engine::SceneObject* icon = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "IconItemBuy"))
                    if (auto* image = icon->get<engine::UiImage>()) image->setEnabled(true);
            }
        }
        if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;
    }
    Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
    Modules::SetPanelShowItem(TypeItems::hoverboard, hero_calls::IconItem(0));
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    skisNow = Modules::SetModelUseItem(object(), codeBody, mySkis.get(), "Skis", true);
    // Only the two ground families without a board are swapped; a different family stays as it is.
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    if (aniCallSkis) {
        PlayOnce(aniCallSkis, TypeAniRun::callSkis);
    } else {
        RemoveSpeedSlow();
        if (typeAniRun == TypeAniRun::runSkisMagnet)
            PlayOnce(aniRunSkisMagnet, TypeAniRun::runSkisMagnet);
        else
            PlayOnce(aniRunSkis, TypeAniRun::runSkis);
    }
    ResetDown(false, false);
}

void HeroController::RemoveGuide() {
    SetShown(Modules::panelGameGuide, false);
    // The panels come up only when their data is not empty. RunFunctionItem empties that data on
    // completion, so finished missions and challenges stay hidden.
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        SetShown(Modules::panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        SetShown(Modules::panelChallenge, true);
        hero_calls::HideChallengeLater();
    }
}

void HeroController::ResetItemUse() {
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"}) RemoveModel(name);
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPoint();
    }
}

// ---- Bonus road ----

void HeroController::SetDownBonusRoad(int typeAni) {
    // bonusEffect also marks a return already under way, so a crash and a bonus box in quick
    // succession start it just once. The clip follows typeAni: 0 falls, 1 crashes, 2 stands idle,
    // and other values leave the current clip.
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    if (typeAni == 0)
        SetAniFalling();
    else if (typeAni == 1)
        PlayOnce(aniDieBack, TypeAniRun::dieBack);
    else if (typeAni == 2)
        CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0, 1.0f);
    if (engine::SceneObject* panel = Modules::panelBGEffectBonus.get()) {
        panel->setShown(true);
        hero_calls::FireTrigger(panel, "TriOpen");
    }
    // The hero is not moved yet: CheckEffectBonusDone waits until the cover can hide the jump back
    // to the road.
    callAfter("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
}

void HeroController::CheckEffectBonusDone() {
    if (!BonusPanelShowing()) {
        // Each call schedules the next one 0.1 seconds later until the cover is up. Without a
        // panel the test passes at once.
        callAfter("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
        return;
    }
    RemoveSpeedSlow();
    // From here a crash counts again, since ColliderWithBarrier no longer turns it into a return
    // from the bonus road.
    Modules::useBonus = false;
    Modules::SetAllowHoverbike(true);
    numberLaneOld = numberLaneNew = 0;
    // The hero comes back in the middle lane at cable height and drops from there, hence
    // doneJumpHero false and checkFalling true below. The next solid contact in play sets
    // doneJumpHero again.
    SetPosition({0, jumpCableHeight, 0});
    oldPointBefore = Position();
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneBackHero = true;
    doneJumpHero = false;
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(7);
    // A distance of 1 or less means a stumble is still open, so the chaser is shown and the step
    // back to 2 is scheduled.
    if (Modules::distanceEnemy <= 1) {
        hero_calls::ChaserShowMesh();
        ScheduleFarEnemy();
    }
    hero_calls::ResetTimeFollow();
    if (TerrainController* terrain = TerrainController::Find()) terrain->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, hero_calls::CameraObject());
    hero_calls::FireTrigger(Modules::panelBGEffectBonus.get(), "TriClose");
    // Play resumes only after position, lanes and move flags are settled, because contacts and
    // triggers are acted on again from this point.
    Modules::statusGame = StatusGame::play;
    overBonusRoad = false;
}
