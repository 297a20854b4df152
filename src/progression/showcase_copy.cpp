/*
 * Makes a display-only copy of a model under a given parent. Rigid bodies and colliders throughout
 * the copy are disabled, so physics neither moves it nor lets it be hit, while the original keeps
 * its own.
 */
#include "progression/showcase_copy.h"

#include <vector>

#include "character/hero_controller.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace {

constexpr int kMenuOnly = 2;  // shown in a menu: no run logic, no shadow

}  // namespace

engine::SceneObject& ShowcaseCopy(const engine::SceneObject& original, engine::SceneObject* parent) {
    engine::SceneObject& copy = engine::runtime().copy(original, parent);
    std::vector<engine::RigidBody*> bodies;
    copy.collectInChildren(bodies);
    for (engine::RigidBody* body : bodies) body->setEnabled(false);
    std::vector<engine::Collider*> colliders;
    copy.collectInChildren(colliders);
    for (engine::Collider* collider : colliders) collider->setEnabled(false);
    // A model without a HeroController at its root, such as a bare board, skips this.
    if (auto* hero = copy.get<HeroController>()) hero->SetupShowMenu(kMenuOnly);
    return copy;
}
