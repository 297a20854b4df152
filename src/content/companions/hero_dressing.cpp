#include "character/call_ani_random.h"
#include "character/change_mesh_hoverboard.h"
#include "character/check_use_skis.h"
#include "character/shadow_fixed.h"
#include "content/companions/companion_content.h"
#include "content/companions/companion_kit.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace content::companions {
namespace {
constexpr engine::Vec3 kSpareDeck{0.9f, 0.12f, 2.4f};  // the plain deck, before a skin swaps in its own
constexpr engine::Vec3 kSpareScale{0.27f, 0.3f, 0.33f};
constexpr float kSpareSlant = 32;  // degrees from upright, top towards the right shoulder
}  // namespace

engine::SceneObject& BuildShadowTemplate(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("FakeShadow");
    auto shade = std::make_shared<engine::Material>("HeroShadow", engine::Color{0, 0, 0, 0.45f});
    shade->setTransparent(true);
    shade->setUnlit(true);
    root.add<engine::MeshRenderer>(engine::shapes::cylinder(0.55f, 0.01f, 20), shade);  // a round blot
    return root;
}

ShadowFixed& AddHeroShadow(engine::Runtime& rt, engine::SceneObject& hero, engine::SceneObject& shadowTemplate) {
    // The ray starts inside the hero so it never begins below the surface the hero stands on.
    engine::SceneObject& origin = kit::Joint(rt, hero, "PointShadow", {0, 0.8f, 0});
    auto& shadow = hero.add<ShadowFixed>();
    shadow.fakeShadow = &shadowTemplate;
    shadow.pointRaycast = &origin;
    shadow.colliderAllow = engine::layers::mask({"QTV-Terrain", "QTV-Barrier"});
    return shadow;
}

CheckUseSkis& AddSpareBoard(engine::Runtime& rt, engine::SceneObject& hero, engine::SceneObject& boardBone,
                            engine::SceneObject& back) {
    // A small copy of the ridden deck strapped flat against the back, nose up: the skin below swaps in
    // the full-size deck mesh, which lies along z, so the object turns it upright and scales it down.
    // At full size it stood out through the chest and swung up like a door when he ducked. Slung
    // across the back, longer than the torso is wide and outlined, it reads as a board from behind,
    // not as a patch of the shirt.
    engine::SceneObject& spare = kit::Visual(rt, back, "SpareSkis", engine::shapes::box(kSpareDeck),
                                             kit::Paint("SpareSkis", {0.9f, 0.3f, 0.2f}), {0, -0.05f, -0.04f},
                                             {});
    // Upright first, then slanted in the plane of the back.
    spare.setLocalRotation(engine::Quat::fromEuler({0, 0, kSpareSlant}) * engine::Quat::fromEuler({90, 0, 0}));
    spare.setLocalScale(kSpareScale);
    // The edge: a dark rim just behind the deck, a little wider and longer than the plain deck, so it
    // shows round the outline whatever the board's colour and the shirt's.
    kit::Visual(rt, spare, "Edge", engine::shapes::box(kSpareDeck + engine::Vec3{0.24f, -0.04f, 0.28f}),
                kit::Paint("SpareSkisEdge", {0.08f, 0.08f, 0.1f}), {0, 0.05f, 0});
    engine::SceneObject& skin = rt.create("Skin", &spare);
    skin.add<ChangeMeshHoverboard>().listHoverboard = BoardSkins();
    auto& check = hero.add<CheckUseSkis>();
    check.boneControllSkis = &boardBone;
    check.meshShowSkis = &spare;
    return check;
}

CallAniRandom& AddRandomIdle(engine::SceneObject& figure, Clip idle, Clip action) {
    auto& animation = figure.add<engine::AnimationStateMachine>();
    animation.addState({"Idle", std::move(idle), 1, true});
    animation.addState({"Action", std::move(action), 1, false});
    animation.addTransition({"Idle", "Action", {engine::TransitionCondition::onTrigger("TriPlay")}, -1, 0.15f});
    animation.addTransition({"Action", "Idle", {}, 1.0f, 0.15f});
    auto& random = figure.add<CallAniRandom>();
    random.myAnimator = &animation;
    return random;
}

}  // namespace content::companions
