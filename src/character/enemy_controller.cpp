/*
 * Moves and animates the chaser from samples of the hero. onPhysicsStep queues the hero's position
 * and state and releases the oldest pair into pointNewEnemy and mesRunAniNow; onFrame then eases x
 * and y towards that point and changes the clip. Depth is separate: a change of
 * Modules::distanceEnemy starts a move along z that RunMoveNearFarFollow finishes over several
 * frames. ReStart must run before a chase, because it empties the queues and measures the offset
 * to the hero.
 */
#include "character/enemy_controller.h"

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "state/modules.h"

// The over and stop states are not listed, so the chase keeps running after a crash and onFrame
// can start the closing clip.
bool EnemyController::Stands() {
    if (engine::frameTime().scale == 0) return true;
    StatusGame s = Modules::statusGame;
    return s == StatusGame::menu || s == StatusGame::start || s == StatusGame::pause;
}

void EnemyController::onCreate() {
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0, -1);
    myHero = HeroController::Main();
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    // Both queues are filled and emptied together; clearing just one would pair a position with
    // the state of another step.
    stepHero.clear();
    aniHero.clear();
    SetNearFarPoint(true);
    myHero = HeroController::Main();
    // Measured after SetNearFarPoint has moved the chaser; subtracting this offset from a hero
    // sample gives the chaser's own place.
    if (HeroController* hero = myHero.get())
        detalPoint = hero->object()->position() - object()->position();
    if (!firstStart) CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    engine::Vec3 p = object()->position();
    if (newPointX) p.x = pointX;
    if (HeroController* hero = myHero.get()) p.y = hero->object()->position().y;
    p.z = Modules::distanceEnemy < 2 ? pointZNear : pointZFar;
    object()->setPosition(p);
    // The follow target moves along with the object, otherwise onFrame would ease the chaser back
    // towards its previous target.
    pointNewEnemy = p;
    if (Modules::distanceEnemy < 2)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::SetChildrenShown(bool on) {
    for (engine::SceneObject* child : object()->children()) child->setShown(on);
}

void EnemyController::ShowMesh() {
    if (Modules::useBonus) return;  // the bonus road has no chaser
    SetChildrenShown(true);
}

void EnemyController::HideMesh() { SetChildrenShown(false); }

void EnemyController::CallAniNew(const ClipRef& clip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
    engine::ClipPlayer* player = aniEnemy.get();
    if (!player || !clip) return;
    mesRunAniNow = typeAni;
    float speed = numEditSpeed * speedMore + speedAdd;
    // A maxSpeed of -1 means no cap. With numEditSpeed 0.75, speedMore 1 and speedAdd 0.5 the
    // speed is 1.25, and a cap of 1.0 lowers it to 1.0.
    if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
    if (player->clip(clip->name()) != clip.get()) player->addClip(clip);
    player->play(clip->name(), speed, 0, loopAni ? engine::WrapMode::loop : engine::WrapMode::once);
}

float EnemyController::CallAniMenu(const ClipRef& clip, float speedAni) {
    engine::ClipPlayer* player = aniEnemy.get();
    // A clip at speed 0 never ends: no length to give.
    if (!player || !clip || speedAni <= 0) return 0;
    if (player->clip(clip->name()) != clip.get()) player->addClip(clip);
    player->play(clip->name(), speedAni, 0, engine::WrapMode::loop);
    return clip->length() / speedAni;
}

void EnemyController::onPhysicsStep() {
    if (Stands()) return;
    HeroController* hero = myHero.get();
    if (!hero) return;
    stepHero.push_back(hero->object()->position());
    aniHero.push_back(hero->statusHero);
    // With the default of 10, the tenth step is the first to pass and takes the sample of step 1,
    // so the delay is nine steps. After that one pair enters and one leaves per step.
    if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
    engine::Vec3 p = stepHero.front() - detalPoint;
    // After a crash the chaser lines up with the lane the hero crashed in, not where it bounced to.
    if (Modules::statusGame == StatusGame::over) p.x = hero->oldPointBefore.x;
    // Keeps the present z, since the depth belongs to the near and far move.
    pointNewEnemy = {p.x, p.y, object()->position().z};
    mesRunAniNow = aniHero.front();
    stepHero.erase(stepHero.begin());
    aniHero.erase(aniHero.begin());
}

void EnemyController::onFrame() {
    if (Stands()) return;
    StatusGame state = Modules::statusGame;
    // overGame lets the closing clip start once per run; ReStart clears it.
    if ((state == StatusGame::over || state == StatusGame::stop) && !overGame) {
        if (HeroController* hero = myHero.get()) {
            switch (hero->statusHero) {
                case StatusHero::fallC:
                    CallAniNew(aniAttack, StatusHero::fallC, false, 1.0f, 0, -1);
                    overGame = true;
                    break;
                case StatusHero::fallB:
                    CallAniNew(aniStan, StatusHero::fallB, false, 1.0f, 0, -1);
                    overGame = true;
                    break;
                case StatusHero::fallA:
                    CallAniNew(aniStan, StatusHero::fallA, false, 1.0f, 0, -1);
                    overGame = true;
                    break;
                default: break;
            }
        }
    }
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow();
    // Read after the depth move, so the new z is kept when the position is written below.
    engine::Vec3 now = object()->position();
    engine::Vec3 target{pointNewEnemy.x, pointNewEnemy.y, now.z};
    // Capped at the target: a long frame must not throw the chaser past it.
    object()->setPosition(engine::lerp(now, target, engine::clamp01(20.0f * engine::deltaTime())));
    if (mesRunAniNow != mesRunAniOld && state == StatusGame::play) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::fall: CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0, -1); break;
        case StatusHero::jump: CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0, -1); break;
        case StatusHero::run:
            CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
            break;
        default: break;
    }
}

void EnemyController::ReturnRunBasic() {
    if (Modules::statusGame == StatusGame::over) return;
    engine::ClipPlayer* player = aniEnemy.get();
    // Restarts the clip of the current state when a one-shot has ended. A fall is left out and
    // keeps its end pose.
    if (player && !player->isPlaying() && mesRunAniNow != StatusHero::fall) PlayAnimation();
}

void EnemyController::MoveNearFarFollow() {
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (oldDistanceEnemy == 2) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
        pointFinalMove = pointZFar;
        // The sign gives the direction of travel and relies on pointZFar being smaller than
        // pointZNear; otherwise the arrival test would end the move on its first step.
        sightCheckMove = -1;
        mesMoveNearFar = true;
    } else if (oldDistanceEnemy == 1) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
        mesMoveNearFar = true;
    }
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar) return;
    engine::Vec3 now = object()->position();
    engine::Vec3 moved = engine::moveTowards(now, {now.x, now.y, pointFinalMove}, speedMove * engine::deltaTime());
    object()->setPosition(moved);
    // Going from z -3 to -10 with sign -1, z -9 gives (-1) * (-1) = 1 and the move goes on; z -10
    // gives 0 and ends it.
    if ((pointFinalMove - moved.z) * static_cast<float>(sightCheckMove) <= 0) {
        mesMoveNearFar = false;
        // Hidden on arrival, so the chaser stays visible while it drops back.
        if (oldDistanceEnemy == 2) HideMesh();
    }
}
