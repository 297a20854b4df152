#include <string>

#include "character/hero_attractors.h"
#include "character/hero_controller.h"
#include "content/characters/character_content.h"
#include "content/characters/hero_clips.h"
#include "content/characters/hero_figure.h"
#include "content/companions/companion_content.h"
#include "content/world/world_content.h"
#include "platform/animation/clip_player.h"
#include "platform/core/runtime.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigid_body.h"
#include "world/magnet_controller.h"

namespace content {
namespace {

// Tuning of the authored heroes: movement fast enough for a lane change in about a third of a second
// and a plain jump of about a second in the air; clips are authored at real speed.
void TuneHero(HeroController& hero) {
    hero.numSpeedAni = 1.0f;
    hero.speedMoveLeftRight = 8.0f;
    hero.speedMoveBack = 8.0f;
    hero.speedJumpNormal = 6.0f;
    hero.speedJumpPower = 7.0f;
    hero.speedJumpRocket = 8.0f;
    hero.speedJumpJumper = 10.0f;
    hero.speedJumpCable = 8.0f;
    hero.speedJumpBonus = 6.0f;
    hero.speedBalloonFly = 10.0f;
    hero.timeFlying = 3.0f;
}

ObjectHandle BuildHero(engine::Runtime& rt, const HeroLook& look, engine::SceneObject& shadow) {
    engine::SceneObject& root = rt.createTemplate(std::string("Hero") + look.idHero);
    root.addWith<engine::RigidBody>([](engine::RigidBody& b) {
        b.setMass(1);
        b.setFriction(0);
        b.setFreezeRotation(true);
        // Lanes and depth are driven by the hero itself; the simulation only moves it up and down.
        b.setFreezePosition(true, false, true);
        b.setNeverSleep(true);
    });
    auto& player = root.add<engine::ClipPlayer>();
    BuildHeroFigure(root, look);

    // The contact volume: a unit capsule scaled to the figure, so contact points read in its local frame
    // run from -0.5 (feet) to +0.5 (head), and a hit straight ahead touches it on its centre line.
    engine::SceneObject& volume = rt.create("Collider", &root);
    volume.setLocalPosition({0, 1.0f * look.height, 0});
    volume.setLocalScale({0.9f * look.build, 2.0f * look.height, 0.8f});
    volume.addWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
        c.setHeight(1.0f);
        c.setRadius(0.5f);
    });

    engine::SceneObject& rayPoint = rt.create("PointRay", &root);
    rayPoint.setLocalPosition({0, 1.0f * look.height, 0});
    engine::SceneObject& showPoint = rt.create("PointShowHero", &root);

    CoinAttractors attractors = AddCoinAttractors(rt, rt.create("Attractors", &root));
    auto& follow = root.add<HeroAttractors>();
    follow.magnetAttractor = attractors.magnet->object();
    follow.sneakerAttractor = attractors.sneaker->object();
    follow.hoverboardAttractor = attractors.hoverboard->object();

    companions::AddHeroShadow(rt, root, shadow);
    engine::SceneObject* boardBone = Modules::GetChildGameObject(&root, bones::board);
    engine::SceneObject* back = Modules::GetChildGameObject(&root, bones::back);
    if (boardBone && back) companions::AddSpareBoard(rt, root, *boardBone, *back);

    auto& hero = root.add<HeroController>();
    hero.idHero = look.idHero;
    hero.codeBody = look.codeBody;
    hero.costHero = look.costHero;
    hero.noteHero = look.noteHero;
    hero.aniHero = &player;
    hero.myCollider = &volume;
    hero.pointCheckRay = &rayPoint;
    hero.pointShowHero = &showPoint;
    TuneHero(hero);
    GiveHeroClips(hero);

    Modules::SetLayer(&root, "QTV-Hero", true);
    return &root;
}

}  // namespace

std::vector<ObjectHandle> BuildHeroTemplates(engine::Runtime& rt) {
    engine::SceneObject& shadow = companions::BuildShadowTemplate(rt);
    std::vector<ObjectHandle> heroes;
    for (const HeroLook& look : HeroLooks()) heroes.push_back(BuildHero(rt, look, shadow));
    return heroes;
}

}  // namespace content
