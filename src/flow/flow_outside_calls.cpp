/*
 * Free functions through which the flow code acts on pages, chasers, barriers, items, animations
 * and particles. They keep no state of their own and look up the needed component at each call.
 * Those given an object do nothing when it is null, so callers can pass an unchecked handle's
 * result.
 */
#include "flow/flow_outside_calls.h"

#include <vector>

#include "character/enemy_controller.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/runtime.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "state/find_all.h"
#include "state/modules.h"
#include "world/barrier_controller.h"
#include "world/barrier_information.h"
#include "world/item_information.h"

namespace flow_calls {

// Shows the page before sending the message, and hides the main game in between, so the page
// starts with the game already out of view.
void OpenPage(engine::SceneObject* root) {
    if (!root) return;
    root->setShown(true);
    if (engine::SceneObject* main = Modules::containMainGame.get()) main->setShown(false);
    // The result pages (high score, rankings, mystery box) answer the named message "CallStart"; the
    // message keeps this routine independent of which page sits on the root.
    if (engine::SceneObject* camera = Modules::GetChildGameObject(root, "MainCamera")) camera->send("CallStart");
}

void ChaserReStart() {
    for (EnemyController* chaser : FindAll<EnemyController>(Modules::containMainGame.get())) chaser->ReStart(false);
}

void ClearAround(engine::Vec3 center, float radius, engine::LayerMask mask, bool keepGates) {
    if (!engine::Runtime::hasCurrent()) return;
    auto* world = engine::runtime().findSystem<engine::PhysicsWorld>();
    if (!world) return;
    // Held as handles: a reset may destroy colliders found later in the list.
    auto found = world->overlapSphere(center, radius, mask, true);
    std::vector<engine::Handle<engine::Collider>> colliders(found.begin(), found.end());
    for (const auto& handle : colliders) {
        // A collider destroyed by an earlier reset in this loop comes back as null here and is
        // skipped.
        engine::Collider* collider = handle.get();
        engine::SceneObject* obj = collider ? collider->object() : nullptr;
        if (!obj) continue;
        if (auto* barrier = obj->get<BarrierInformation>()) {
            // The hit is only one part; the whole barrier is reset and hidden through its parent.
            // A part marked neverDestroy leaves the barrier standing.
            engine::SceneObject* parent = barrier->parentBarrier.get();
            if (parent && !barrier->neverDestroy) {
                if (auto* controller = parent->get<BarrierController>()) controller->ResetBarrier();
                parent->setShown(false);
            }
        }
        if (auto* item = obj->get<ItemInformation>()) {
            const TypeItems t = item->typeItem;
            // These two types stay whatever the caller asks; nextGate stays only with keepGates.
            const bool kept = t == TypeItems::startTunner || t == TypeItems::endTunner ||
                              (keepGates && t == TypeItems::nextGate);
            if (!kept) {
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
    auto* emitter = obj->get<engine::ParticleEmitter>();
    // An emitter on the object itself wins; its children are searched only when it has none.
    if (!emitter) emitter = obj->getInChildren<engine::ParticleEmitter>(true);
    if (emitter) emitter->play(true);
}

}  // namespace flow_calls
