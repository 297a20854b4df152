/*
 * Turns player commands into lane moves, jumps and ducks, and picks the clips that go with them. A
 * command checks the game state and the done flags, then starts a motion that onFrame advances a
 * little each frame. A command that comes too early can be kept in addMoreMove, and
 * AutoControlLast replays it once a move or a one-shot clip has ended. Clips follow typeAniRun,
 * the present way of running, while mesAniRunNow tells which clip was started last; when a
 * one-shot ends, ReturnRunBasic leads back to the run clip.
 */
#include "character/hero_controller.h"

#include "character/hero_outside_calls.h"
#include "online/network_magnager.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui_text.h"

namespace {

// Draws one variant at random. An empty list yields a static empty reference, which CallAniNew
// ignores, so callers need no check and may keep the address of the result.
const ClipRef& Pick(const ClipList& list) {
    static const ClipRef none;
    if (list.empty()) return none;
    return list[engine::random::range(0, static_cast<int>(list.size()))];
}

bool GuideRunning() { return Modules::gameGuide == "YES"; }

}  // namespace

// Looked up afresh on each call, so a change of Modules::mainCharacter takes effect at once.
HeroController* HeroController::Main() {
    engine::SceneObject* hero = Modules::mainCharacter.get();
    return hero ? hero->get<HeroController>() : nullptr;
}

engine::RigidBody* HeroController::Body() const { return object() ? object()->get<engine::RigidBody>() : nullptr; }

engine::Vec3 HeroController::Position() const { return object()->position(); }

void HeroController::SetPosition(engine::Vec3 p) { object()->setPosition(p); }

// ---- Animation ----

void HeroController::CallAniNew(const ClipRef& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    engine::ClipPlayer* player = aniHero.get();
    // Leaves before mesAniRunNow is written: a missing clip keeps the code of the clip that was
    // started before it.
    if (!player || !clip) return;
    mesAniRunNow = typeAni;
    // With the default numSpeedAni of 3.0, a normal jump at speedMore 1.75 plays at 5.25. Run
    // clips add Modules::moreSpeedAni and are held at Modules::maxSpeedAni.
    float speed = numSpeedAni * speedMore + speedAdd;
    if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
    // Compares the clip object and not just the name, because play below finds the clip by name
    // and another clip may be registered under it.
    if (player->clip(clip->name()) != clip.get()) player->addClip(clip);
    player->play(clip->name(), speed, 0, loopAni ? engine::WrapMode::loop : engine::WrapMode::once);
}

float HeroController::CallAniMenu(const ClipRef& clip, float speedAni, bool loopAni) {
    engine::ClipPlayer* player = aniHero.get();
    // A clip at speed 0 never ends: no length to give.
    if (!player || !clip || speedAni <= 0) return 0;
    if (player->clip(clip->name()) != clip.get()) player->addClip(clip);
    player->play(clip->name(), speedAni, 0, loopAni ? engine::WrapMode::loop : engine::WrapMode::once);
    return clip->length() / speedAni;
}

void HeroController::PlayOnce(const ClipRef& clip, TypeAniRun typeAni, float speedMore) {
    CallAniNew(clip, typeAni, false, speedMore, 0, -1);
}

void HeroController::PlayRunClip() {
    const ClipRef* clip = nullptr;
    switch (typeAniRun) {
        case TypeAniRun::runNormal: clip = &aniRunNormal; break;
        case TypeAniRun::runMagnet: clip = &aniRunMagnet; break;
        case TypeAniRun::runSkis: clip = &aniRunSkis; break;
        case TypeAniRun::runSkisMagnet: clip = &aniRunSkisMagnet; break;
        case TypeAniRun::runRocket: clip = &aniRunRocket; break;
        case TypeAniRun::runRocketMagnet: clip = &aniRunRocketMagnet; break;
        case TypeAniRun::runCable: clip = &aniRunCable; break;
        case TypeAniRun::runCableMagnet: clip = &aniRunCableMagnet; break;
        case TypeAniRun::runJumper: clip = &aniRunJumper; break;
        // A run type without a row here keeps the clip that is playing.
        default: return;
    }
    CallAniNew(*clip, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    // The board model may have been hidden earlier, so starting a board run shows it again.
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
        if (auto* board = skisHide.get()) board->setShown(true);
}

// Plays the sidestep once at three quarters of the base speed. runJumper has no row, so a lane
// change in that state moves the hero without a new clip.
void HeroController::PlaySideClip(bool left) {
    const ClipRef* clip = nullptr;
    TypeAniRun value = TypeAniRun::none;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            clip = left ? &aniLeftNormal : &aniRightNormal;
            value = left ? TypeAniRun::moveNormalLeft : TypeAniRun::moveNormalRight;
            break;
        case TypeAniRun::runMagnet:
            clip = left ? &aniLeftMagnet : &aniRightMagnet;
            value = left ? TypeAniRun::moveMagnetLeft : TypeAniRun::moveMagnetRight;
            break;
        case TypeAniRun::runSkis:
            clip = left ? &aniLeftSkis : &aniRightSkis;
            value = left ? TypeAniRun::moveSkisLeft : TypeAniRun::moveSkisRight;
            break;
        case TypeAniRun::runSkisMagnet:
            clip = left ? &aniLeftSkisMagnet : &aniRightSkisMagnet;
            value = left ? TypeAniRun::moveSkisMagnetLeft : TypeAniRun::moveSkisMagnetRight;
            break;
        case TypeAniRun::runRocket:
            clip = left ? &aniLeftRocket : &aniRightRocket;
            value = left ? TypeAniRun::moveRocketLeft : TypeAniRun::moveRocketRight;
            break;
        case TypeAniRun::runRocketMagnet:
            clip = left ? &aniLeftRocketMagnet : &aniRightRocketMagnet;
            value = left ? TypeAniRun::moveRocketMagnetLeft : TypeAniRun::moveRocketMagnetRight;
            break;
        case TypeAniRun::runCable:
            clip = &Pick(left ? aniLeftCable : aniRightCable);
            value = left ? TypeAniRun::moveCableLeft : TypeAniRun::moveCableRight;
            break;
        case TypeAniRun::runCableMagnet:
            clip = &Pick(left ? aniLeftCableMagnet : aniRightCableMagnet);
            value = left ? TypeAniRun::moveCableMagnetLeft : TypeAniRun::moveCableMagnetRight;
            break;
        default: return;
    }
    CallAniNew(*clip, value, false, 0.75f, 0, -1);
}

// The power variants of runNormal and runMagnet loop. A looping clip keeps isPlaying true, so
// ReturnRunBasic does not end it as it does a finished one-shot. The board variants play once,
// with or without power.
void HeroController::PlayJumpClip() {
    bool power = Modules::usePower;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            if (power)
                CallAniNew(Pick(aniJumpPower), TypeAniRun::jumpPower, true, 2.0f, 0, -1);
            else
                CallAniNew(Pick(aniJumpNormal), TypeAniRun::jumpNormal, false, 1.75f, 0, -1);
            break;
        case TypeAniRun::runMagnet:
            if (power)
                CallAniNew(Pick(aniJumpMagnetPower), TypeAniRun::jumpMagnetPower, true, 2.0f, 0, -1);
            else
                CallAniNew(Pick(aniJumpMagnet), TypeAniRun::jumpMagnet, false, 1.75f, 0, -1);
            break;
        case TypeAniRun::runSkis:
            if (power)
                CallAniNew(Pick(aniJumpSkisPower), TypeAniRun::jumpSkisPower, false, 1.75f, 0, -1);
            else
                CallAniNew(Pick(aniJumpSkis), TypeAniRun::jumpSkis, false, 1.75f, 0, -1);
            break;
        case TypeAniRun::runSkisMagnet:
            if (power)
                CallAniNew(Pick(aniJumpSkisMagnetPower), TypeAniRun::jumpSkisMagnetPower, false, 1.75f, 0, -1);
            else
                CallAniNew(Pick(aniJumpSkisMagnet), TypeAniRun::jumpSkisMagnet, false, 1.75f, 0, -1);
            break;
        default: break;
    }
}

void HeroController::PlayDownClip() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal: PlayOnce(Pick(aniDownNormal), TypeAniRun::downNormal); break;
        case TypeAniRun::runMagnet: PlayOnce(Pick(aniDownMagnet), TypeAniRun::downMagnet); break;
        case TypeAniRun::runSkis: PlayOnce(Pick(aniDownSkis), TypeAniRun::downSkis); break;
        case TypeAniRun::runSkisMagnet: PlayOnce(Pick(aniDownSkisMagnet), TypeAniRun::downSkisMagnet); break;
        default: break;
    }
}

// These tests compare mesAniRunNow with numeric ranges of TypeAniRun, so reordering that enum
// changes what they allow. The range that blocks the automatic return to running is wider than the
// one that blocks a jump: codes above 19 up to the end of the first range still permit jumping.
bool HeroController::CheckAniRunBasic() const { return AniIn(mesAniRunNow, 2, 10); }
bool HeroController::CheckAniAllowReturnRun() const { return !AniIn(mesAniRunNow, 12, 26); }
bool HeroController::CheckAniAllowJump() const { return !AniIn(mesAniRunNow, 12, 19) && !FlightActive(); }
bool HeroController::CheckAniAllowDown() const { return !FlightActive(); }
bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !FlightActive(); }

// ---- Physics body ----

void HeroController::AddForceHero(float value) {
    // Old velocity is cleared first, so repeated pushes replace each other instead of adding up.
    RemoveForceHero(false);
    engine::RigidBody* body = Body();
    if (!body) return;
    // The push points down. A value of 20 at speedGame 1 and the default numSpeedAct of 2 gives 40
    // units per second.
    body->addVelocityChange(engine::Vec3{0, -1, 0} * value * (Modules::speedGame * numSpeedAct));
    body->wakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    engine::RigidBody* body = Body();
    if (!body) return;
    body->setVelocity({});
    body->setAngularVelocity({});
    // The sleep is short during a run: onFrame wakes the body again as soon as it gets past its
    // menu and stop test.
    if (sleep) body->sleep();
}

void HeroController::SetRigibodyNormal() {
    engine::RigidBody* body = Body();
    if (!body) return;
    body->setKinematic(false);
    body->setUseGravity(true);
    body->setInterpolate(true);
}

void HeroController::RemoveSpeedSlow() {
    // Only a slowdown is lifted: 0.6 becomes 1.0, while a boost such as 1.5 stays.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

// ---- Per frame ----

void HeroController::onFirstFrame() {
    // Remembers the standing size and height of the collider, from which MoveDown derives the
    // ducked shape and to which ResetDown returns. It has to be read before the first duck, or the
    // halved values would become the standard.
    if (engine::SceneObject* volume = myCollider.get()) {
        originScaleY = volume->localScale().y;
        originScaleX = volume->localScale().x;
        originPointY = volume->localPosition().y;
    }
}

void HeroController::onFrame() {
    // The over state passes this test, so motions in progress and the fall clip can still finish
    // after a crash.
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyBalloon();
    if (engine::RigidBody* body = Body(); body && body->isSleeping()) body->wakeUp();
    // The limits below apply in play alone. Both ends of the run are raised from here, and the
    // over state set further down keeps the next frame from raising game over again.
    if (Modules::statusGame != StatusGame::play) return;
    engine::Vec3 p = Position();
    // Falling off the bonus road leads out of the bonus instead of ending the run. This has to
    // come before the general limits, which would otherwise catch a deep fall as game over.
    if (Modules::useBonus && p.y < -5) {
        SetDownBonusRoad(0);
        return;
    }
    // With the default lane width of 5 the outer lanes lie at x -5 and 5, so the side limits are
    // one full lane beyond them.
    if (p.y < -50 || p.x > 10 || p.x < -10) {
        Modules::startViewOnline = false;
        if (NetworkMagnager* rooms = NetworkMagnager::Find()) rooms->ResetRoom();
        Modules::statusGame = StatusGame::over;
        Modules::HandleGameOver();
    }
}

void HeroController::ReturnRunBasic() {
    // Sampled once, before this method starts any clip. The last test therefore depends on
    // mesAniRunNow, which already holds the new run code, to avoid a second return in the same
    // frame.
    bool playing = aniHero && aniHero->isPlaying();
    if (Modules::statusGame == StatusGame::flyScene && !playing &&
        (mesAniRunNow == TypeAniRun::balloonUp || mesAniRunNow == TypeAniRun::balloonDown)) {
        if (mesAniRunNow == TypeAniRun::balloonDown) {
            // The state is still flyScene during this call, so AutoControlLast does nothing and a
            // stored command is not replayed in mid-landing.
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
        } else {
            CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0, Modules::maxSpeedAni);
            // Without a ride clip the flight must still start only once.
            mesAniRunNow = TypeAniRun::balloonDriver;
            // Called after the code has changed to balloonDriver; the outer test then no longer
            // matches and the flight is not started again on the next frame.
            FlyBalloon();
        }
    }
    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB && !playing) ShowPanelCrack();
    if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && !playing) SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // Stands the hero up if he is ducking. When SetFallingAfterAction reports true, the return to
    // running is dropped and its result is left in place.
    if (ResetDown(true, true)) return;
    if (overBonusRoad) return;
    // Applies to the automatic return alone; a caller that passes false forces the run clip even
    // over a protected clip.
    if (autoReturn && !CheckAniAllowReturnRun()) return;
    // The clip that calls the board leads straight into the board run. This branch neither touches
    // skisHide nor replays a stored command.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet)
            CallAniNew(aniRunSkisMagnet, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
        else if (typeAniRun == TypeAniRun::runSkis)
            CallAniNew(aniRunSkis, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    PlayRunClip();
    statusHero = StatusHero::run;
    // Runs after statusHero is set, because a replayed jump sets it to jump and that value must
    // remain.
    AutoControlLast();
}

// ---- Lane moves ----

void HeroController::MoveLeft(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // While a lane move or a move back is running, the swipe is stored or, with checkMoreMove
    // false, dropped. There is a single slot, so the latest stored command replaces the one
    // before.
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = 1;
        return;
    }
    // In the tutorial, on the bonus road and in flight, a swipe beyond the left lane is refused.
    // In an ordinary run it goes ahead, and from lane -1 MoveHero aims at lane -2, x -10 at the
    // default width.
    if (numberLaneOld < 0 && (GuideRunning() || Modules::useBonus || FlightActive())) return;
    if (GuideRunning() && Modules::stepGuide == 0) AdvanceGuide(0);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    MoveHero(true);
    // A lane change during an ordinary jump keeps the jump clip. In flight the sidestep is played
    // although the jump is not done.
    if (!doneJumpHero && !FlightActive()) return;
    if (!checkFalling) PlaySideClip(true);
}

void HeroController::MoveRight(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = 2;
        return;
    }
    // Mirror of the test in MoveLeft: here it is lane 1 that may not be left outwards.
    if (numberLaneOld > 0 && (GuideRunning() || Modules::useBonus || FlightActive())) return;
    if (GuideRunning() && Modules::stepGuide == 1) AdvanceGuide(1);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    MoveHero(false);
    if (!doneJumpHero && !FlightActive()) return;
    if (!checkFalling) PlaySideClip(false);
}

void HeroController::MoveHero(bool moveLeft) {
    if (handleJumpSkisWall != 0) {
        // During the wall state the hero still belongs to the lane he came from, so the target
        // goes back to it. A swipe towards the same side ends here; one to the other side counts
        // from that lane.
        numberLaneNew = numberLaneOld;
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    hero_calls::ResetTimeFollow();
    // Uses the lane centre and not the current x, so the remembered point is exact.
    // EnemyController lines up with this x after a crash.
    oldPointBefore = {numberLaneOld * moveLeftRight, Position().y, 0};
    doneMoveLeftRight = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    // Direction of travel, +1 for right and -1 for left, which RunMoveHero needs for its arrival
    // test.
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    // An accepted move empties the slot; otherwise AutoControlLast would repeat the same swipe on
    // every arrival.
    addMoreMove = 0;
}

void HeroController::RunMoveHero() {
    // The balloon scene and the bonus effect place the hero themselves, so a lane move in progress
    // is given up.
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
        mesStartMove = false;
    if (stopMoveLeftRight || !mesStartMove) return;
    engine::Vec3 p = Position();
    // The target takes the current y, so the sideways step leaves a jump or fall alone; z is drawn
    // back to 0.
    engine::Vec3 target{numberLaneNew * moveLeftRight, p.y, 0};
    engine::Vec3 moved = engine::moveTowards(p, target, speedMove * engine::deltaTime());
    SetPosition(moved);
    // For a move right to x 5, x 4.8 gives 0.2 and the move goes on, and x 5 gives 0 and ends it.
    // For a move left the sign turns the comparison round.
    if ((target.x - moved.x) * sightCheckMove <= 0) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    // Snaps to the exact lane centre and to z 0, so small errors cannot build up over many moves.
    SetPosition({numberLaneNew * moveLeftRight, Position().y, 0});
    numberLaneOld = numberLaneNew;
    oldPointBefore = Position();
    SetFallingAfterAction(true, true);
    // Comes last: a stored swipe is accepted only when doneMoveLeftRight is set, and it counts
    // from the lane just committed in numberLaneOld.
    AutoControlLast();
}

void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play) return;
    // Each replay passes true, so a command that is still refused goes back into its slot. Lane
    // moves are tried only if they stay within -1 to 1, unlike a direct swipe.
    switch (addMoreMove) {
        case 1:
            if (numberLaneOld != -1) MoveLeft(true);
            break;
        case 2:
            if (numberLaneOld != 1) MoveRight(true);
            break;
        case 3: MoveUp(true); break;
        case 4: MoveDown(true); break;
        default: break;
    }
}

// ---- Jump and duck commands ----

void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // doneJumpHero rules out a second jump in the air, and CheckAniAllowJump also refuses one
    // during the three flights.
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    if (GuideRunning() && Modules::stepGuide == 2) AdvanceGuide(2);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
    JumpHero();
    PlayJumpClip();
    // EnemyController records this value on physics steps and jumps later at the same place.
    statusHero = StatusHero::jump;
}

void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // A jump in progress is no obstacle here: ducking in the air is allowed and cuts the jump
    // short.
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    if (GuideRunning() && Modules::stepGuide == 3) AdvanceGuide(3);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
    // The body must be non-kinematic before the push, since a kinematic body does not respond to
    // velocity changes.
    SetRigibodyNormal();
    AddForceHero(20);
    PlayDownClip();
    // Scale and centre are halved together so the feet stay put: a shape one unit tall centred at
    // 0.5 covers 0 to 1, and halved it covers 0 to 0.5.
    SetColliderHeight(originScaleY * 0.5f, originPointY * 0.5f);
    isDown = true;
    // Ends the scripted rise, so RunJumpHero does not work against the downward push.
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = 0;
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        // doneBackHero was true on entry, so this fails only if a call in between has changed it.
        // Otherwise the hero is sent back from the wall, and the lane move is marked as done and
        // stopped.
        if (doneBackHero) {
            BackHero(1.0f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
    }
}

void HeroController::SetColliderHeight(float scaleY, float pointY) {
    engine::SceneObject* volume = myCollider.get();
    if (!volume) return;
    engine::Vec3 s = volume->localScale();
    engine::Vec3 p = volume->localPosition();
    volume->setLocalScale({s.x, scaleY, s.z});
    volume->setLocalPosition({p.x, pointY, p.z});
}

void HeroController::SetColliderWidth(float scaleX) {
    engine::SceneObject* volume = myCollider.get();
    if (!volume) return;
    engine::Vec3 s = volume->localScale();
    volume->setLocalScale({scaleX, s.y, s.z});
}

// Returns false at once when the hero is not ducking. Otherwise it restores the standing collider
// and passes on the result of SetFallingAfterAction, which SetReturnRunBasic uses to decide
// whether running may resume.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    SetColliderHeight(originScaleY, originPointY);
    return SetFallingAfterAction(addFore, checkDown);
}

// Puts the three motions into their idle state: start flags off, done flags on. Position and lane
// numbers are not touched, so the caller has to settle those.
void HeroController::ResetStatus() {
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
}

// ---- Tutorial ----

void HeroController::AdvanceGuide(int fromStep) {
    struct Step {
        const std::vector<std::string>* text;
        float arrowAngle;  // < 0: arrow hidden
    };
    // Row n is the hint shown after step n is completed, so it describes the next action: after
    // the left swipe of step 0 the text asks for a right swipe.
    static const Step steps[] = {{&AllLanguages::playSwipeRight, 180},
                                 {&AllLanguages::playSwipeUp, 270},
                                 {&AllLanguages::playSwipeDown, 90},
                                 {&AllLanguages::playUseHoverboard, -1}};
    if (fromStep < 0 || fromStep > 3) return;
    // The step advances even without a panel, so the tutorial does not depend on its display.
    Modules::stepGuide = fromStep + 1;
    engine::SceneObject* panel = Modules::panelGameGuide.get();
    if (!panel) return;
    const Step& s = steps[fromStep];
    if (engine::SceneObject* textObj = Modules::GetChildGameObject(panel, "TextGuide"))
        if (auto* text = textObj->get<engine::UiText>()) {
            const auto& list = *s.text;
            // A language index outside the list leaves the previous text standing.
            if (Modules::indexLanguage >= 0 && Modules::indexLanguage < static_cast<int>(list.size()))
                text->text = list[Modules::indexLanguage];
        }
    if (engine::SceneObject* arrow = Modules::GetChildGameObject(panel, "ArrowGuide")) {
        if (s.arrowAngle < 0)
            arrow->setShown(false);
        else
            arrow->setLocalEuler({0, 0, s.arrowAngle});
    }
}

// ---- Run start and menu mode ----

void HeroController::ReStart() {
    // A menu figure is never put into the running state.
    if (onlyShowMenu >= 1) return;
    hero_calls::ResetTimeFollow();
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    // Stands the hero up without the falling checks, so a run that ended in a duck does not begin
    // with a half-height collider.
    ResetDown(false, false);
    numberLaneNew = numberLaneOld = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    // Height is kept; the downward push below brings the hero to the ground if he was left in the
    // air.
    SetPosition({0, Position().y, 0});
    oldPointBefore = Position();
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(7);
    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    // Must precede the two timers below. Calls left from the last run would otherwise fire in the
    // new one, and clearing afterwards would remove the new timers too.
    cancelAllCalls();
    ScheduleFarEnemy();
    callEvery("CheckCeintBlock", 0.5f, 0.5f, [this] { CheckCeintBlock(); });
}

void HeroController::ScheduleFarEnemy() {
    callAfter("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
}

void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    // From 1 upwards the object is a menu figure: onFrame and ReStart return at once, and its
    // shadow is removed.
    if (onlyShowMenu >= 1) hero_calls::ShadowRemove(object());
}

bool HeroController::receive(std::string_view message, const engine::MessageArg& arg) {
    // HandleBackHero is the one message that uses the number. An int is converted, and a missing
    // or different argument counts as 1.0.
    float value = 1.0f;
    if (auto* f = std::get_if<float>(&arg)) value = *f;
    if (auto* i = std::get_if<int>(&arg)) value = static_cast<float>(*i);
    // Senders use these strings, so renaming a method does not rename its message. An unknown name
    // returns false and changes nothing.
    if (message == "HandleBackHero") HandleBackHero(value);
    else if (message == "UpdateFarEnemy") UpdateFarEnemy();
    else if (message == "CheckCeintBlock") CheckCeintBlock();
    else if (message == "ShowBoxSaveMe") ShowBoxSaveMe();
    else if (message == "SetBackObjectFollow") SetBackObjectFollow();
    else if (message == "DestroyBalloon") DestroyBalloon();
    else if (message == "UpdateXPoint") UpdateXPoint();
    else if (message == "AudoHideChallenge") AudoHideChallenge();
    else if (message == "RemoveGuide") RemoveGuide();
    else if (message == "CheckEffectBonusDone") CheckEffectBonusDone();
    else if (message == "SetStopGame") SetStopGame();
    else return false;
    return true;
}
