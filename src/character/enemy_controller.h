#pragma once
#include <vector>

#include "character/hero_controller.h"
#include "character/hero_types.h"
#include "platform/animation/clip_player.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

// The chaser on foot behind the hero. It replays the hero's path and coarse state a fixed number of
// physics steps late, so it jumps and falls where the hero did, and it moves between a near depth
// (visible behind the hero) and a far depth (hidden) as the shared stumble counter
// Modules::distanceEnemy changes: 1 near, 2 far, 0 caught.
class EnemyController : public engine::Cloneable<EnemyController> {
public:
    engine::Handle<engine::ClipPlayer> aniEnemy;
    ClipRef aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
    float numEditSpeed = 0.75f;
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    engine::Vec3 detalPoint;
    int timeDelayFollow = 10;
    bool playAudio = true;
    std::vector<engine::Vec3> stepHero;
    std::vector<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = 0, pointZFar = 0, pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    engine::Handle<HeroController> myHero;
    engine::Vec3 pointNewEnemy;
    float speedMove = 1.0f;
    float pointFinalMove = 1.0f;
    int sightCheckMove = 1;

    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    void CallAniNew(const ClipRef& clip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    float CallAniMenu(const ClipRef& clip, float speedAni);
    void PlayAnimation();
    void ReturnRunBasic();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow();

    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;

private:
    void SetChildrenShown(bool on);
    static bool Stands();  // the states in which nothing of the chase moves
};
