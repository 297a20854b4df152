#include "flow/flow_outside_calls.h"

#include <vector>

#include "character/hero_controller.h"
#include "online/load_list_enemy.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/runtime.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "world/barrier_controller.h"
#include "world/barrier_information.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"

#if __has_include("character/enemy_controller.h")
#include "character/enemy_controller.h"
#define FLOW_HAS_CHASER 1
#endif
#if __has_include("flow/page_main_game.h")
#include "flow/page_main_game.h"
#define FLOW_HAS_MAIN_PAGE 1
#endif
#if __has_include("online/page_high_score.h")
#include "online/page_high_score.h"
#define FLOW_HAS_HIGH_SCORE 1
#endif
#if __has_include("online/page_achievement.h")
#include "online/page_achievement.h"
#define FLOW_HAS_ACHIEVEMENT 1
#endif
#if __has_include("progression/page_open_mystery_box.h")
#include "progression/page_open_mystery_box.h"
#define FLOW_HAS_OPEN_BOX 1
#endif

namespace flow_calls {
namespace {

// Components of type T on `root` and below, hidden ones included.
template <class T>
std::vector<T*> FindAll(engine::SceneObject* root) {
    std::vector<T*> out;
    if (root) root->collectInChildren(out, true);
    return out;
}

template <class M = Modules>
void ModulesPlayFree(const AudioClipRef& clip) {
    if constexpr (requires { M::PlayAudioClipFree(clip, false); }) M::PlayAudioClipFree(clip, false);
}
template <class M = Modules>
void ModulesShareButton(engine::SceneObject* button) {
    if constexpr (requires { M::SetStatusButShareVideo(button); }) M::SetStatusButShareVideo(button);
}

#ifdef FLOW_HAS_MAIN_PAGE
// The main page sits on the main camera's object; search the scene when no camera is set up.
PageMainGame* MainPage() {
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* page = cam->object()->get<PageMainGame>()) return page;
    if (!engine::Runtime::hasCurrent()) return nullptr;
    for (engine::SceneObject* root : engine::runtime().roots())
        if (auto* page = root->getInChildren<PageMainGame>(true)) return page;
    return nullptr;
}
#endif

// Starts the page component on a page root's camera: the typed call where the page exists.
void CallStartOn(engine::SceneObject* camera) {
    if (!camera) return;
#ifdef FLOW_HAS_HIGH_SCORE
    if (auto* p = camera->get<PageHighScore>()) return p->CallStart();
#endif
#ifdef FLOW_HAS_ACHIEVEMENT
    if (auto* p = camera->get<PageAchievement>()) return p->CallStart();
#endif
#ifdef FLOW_HAS_OPEN_BOX
    if (auto* p = camera->get<PageOpenMysteryBox>()) return p->CallStart();
#endif
    camera->send("CallStart");
}

}  // namespace

void PlayFree(const AudioClipRef& clip) {
    if (clip) ModulesPlayFree(clip);
}

void SetStatusButShareVideo(engine::SceneObject* button) {
    if (button) ModulesShareButton(button);
}

void MainPageUpdateNeedKeys(int total) {
#ifdef FLOW_HAS_MAIN_PAGE
    if (auto* page = MainPage()) page->UpdateNeedKeys(total);
#else
    (void)total;
#endif
}

void MainPageUpdateKeys() {
#ifdef FLOW_HAS_MAIN_PAGE
    if (auto* page = MainPage()) page->UpdateKeys();
#endif
}

void MainPageResetGame() {
#ifdef FLOW_HAS_MAIN_PAGE
    if (auto* page = MainPage()) page->ResetGame();
#endif
}

void MainPageReCreateButtonItemBuys() {
#ifdef FLOW_HAS_MAIN_PAGE
    if (auto* page = MainPage()) page->ReCreateButtonItemBuys();
#endif
}

void OpenPage(engine::SceneObject* root) {
    if (!root) return;
    root->setShown(true);
    if (engine::SceneObject* main = Modules::containMainGame.get()) main->setShown(false);
    CallStartOn(Modules::GetChildGameObject(root, "MainCamera"));
}

engine::SceneObject* HeroObject() { return Modules::mainCharacter.get(); }

void HeroResetItemUse() {
    if (auto* hero = HeroController::Main()) hero->ResetItemUse();
}

void HeroReStart() {
    if (auto* hero = HeroController::Main()) hero->ReStart();
}

void HeroSetRunning() {
    if (auto* hero = HeroController::Main()) hero->statusHero = StatusHero::run;
}

void ChaserReStart() {
#ifdef FLOW_HAS_CHASER
    for (auto* chaser : FindAll<EnemyController>(Modules::containMainGame.get())) chaser->ReStart(false);
#endif
}

void ResetAllItems() {
    if (auto* items = HighItemsController::Find()) items->ResetAllItems();
}

void StartRivalFetch() {
    // The resource holder's own type belongs to the loading scene; only its object is needed here.
    auto* holder = dynamic_cast<engine::Component*>(Modules::listResources.raw());
    if (!holder || !holder->object()) return;
    if (auto* rivals = holder->object()->get<LoadListEnemy>()) rivals->CallStart();
}

void ClearAround(engine::Vec3 center, float radius) {
    if (!engine::Runtime::hasCurrent()) return;
    auto* world = engine::runtime().findSystem<engine::PhysicsWorld>();
    if (!world) return;
    for (engine::Collider* collider : world->overlapSphere(center, radius, engine::kAllLayers, true)) {
        engine::SceneObject* obj = collider->object();
        if (!obj) continue;
        if (auto* barrier = obj->get<BarrierInformation>()) {
            engine::SceneObject* parent = barrier->parentBarrier.get();
            if (parent && !barrier->neverDestroy) {
                if (auto* controller = parent->get<BarrierController>()) controller->ResetBarrier();
                parent->setShown(false);
            }
        }
        if (auto* item = obj->get<ItemInformation>()) {
            if (item->typeItem != TypeItems::startTunner && item->typeItem != TypeItems::endTunner) {
                item->ResetItem();
                obj->setShown(false);
            }
        }
    }
}

void FireTrigger(engine::SceneObject* obj, const char* trigger) {
    if (!obj) return;
    if (auto* sm = obj->get<engine::AnimationStateMachine>()) sm->setTrigger(trigger);
}

void PlayState(engine::SceneObject* obj, const char* state) {
    if (!obj) return;
    if (auto* sm = obj->get<engine::AnimationStateMachine>()) sm->playState(state, 0);
}

void PlayParticles(engine::SceneObject* obj) {
    if (!obj) return;
    if (auto* emitter = obj->get<engine::ParticleEmitter>()) emitter->play();
}

}  // namespace flow_calls
