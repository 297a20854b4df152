/*
 * Puts a display copy of a hero in the main camera's view: the template is looked up by id, the
 * camera-relative point is turned into a world position, and the copy has its run behaviour
 * switched off. Without a main camera, points count as world positions and the heading is 0.
 */
#include "online/hero_showcase.h"

#include "character/check_use_skis.h"
#include "character/hero_controller.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "state/modules.h"

namespace hero_showcase {

const engine::SceneObject* SelectedHero() {
    // Empty handles and templates without a HeroController are skipped; the first matching id
    // wins.
    for (const ObjectHandle& tpl : Modules::listHeroUse) {
        auto* info = tpl ? tpl->get<HeroController>() : nullptr;
        if (info && info->idHero == Modules::codeHeroUse) return tpl.get();
    }
    return nullptr;
}

engine::Vec3 InCameraFrame(engine::Vec3 point) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return point;
    // Rotation comes before the shift: with an unturned camera at (0, 2, 0), the point (0, -1, 4)
    // lands at (0, 1, 4).
    return camera->object()->position() + camera->object()->rotation() * point;
}

engine::SceneObject& ShowCopy(const engine::SceneObject& model, engine::SceneObject* parent, engine::Vec3 point,
                              engine::Vec3 euler) {
    engine::Camera* camera = engine::Camera::main();
    // Only the heading counts: the copy stands upright however the camera is tilted.
    const float heading = camera ? camera->object()->rotation().euler().y : 0;
    // The position follows the camera's full rotation, the turn only its heading: heading 90 with
    // euler.y 180 gives 270.
    engine::SceneObject& copy = engine::runtime().copy(model, parent, InCameraFrame(point),
                                                       engine::Quat::fromEuler({euler.x, heading + euler.y, euler.z}));
    // A kinematic body is not moved by gravity or forces, so the copy stays where it was placed.
    if (auto* body = copy.get<engine::RigidBody>()) body->setKinematic(true);
    if (auto* volume = copy.getInChildren<engine::Collider>(true)) volume->setEnabled(false);
    // The spare board on the back is run gear; on show it would only hide the hero's front.
    if (auto* spare = copy.get<CheckUseSkis>()) {
        if (engine::SceneObject* board = spare->meshShowSkis.get()) board->setShown(false);
        spare->setEnabled(false);
    }
    return copy;
}

}  // namespace hero_showcase
