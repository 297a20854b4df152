/*
 * Decides on each CallStart whether a pickup appears, then runs it from the physics step until it
 * passes behind or is collected. CallStart goes through its refusals in order, each hiding the
 * object, and sets startNow only at the end. Coins and airborne items start with hidden children,
 * which UpdateShowItems reveals once they are near. Mission and challenge tokens get a fresh copy
 * of their model instead.
 */
#include "world/item_information.h"

#include "platform/core/runtime.h"
#include "world/high_items_controller.h"
#include "world/move_to_magnet.h"
#include "world/world_arming.h"

void ItemInformation::SetChildrenShown(bool on) {
    for (engine::SceneObject* child : object()->children()) child->setShown(on);
}

void ItemInformation::CallStart() {
    engine::SceneObject* self = object();
    if (!self) return;
    if (!world_arming::StateAllowsShow(self->position().z)) {
        self->setShown(false);
        return;
    }
    if ((Modules::useRocket || Modules::useCable) && !heightItem) {
        self->setShown(false);
        return;
    }
    if ((typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) ||
        (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty())) {
        self->setShown(false);
        return;
    }
    // A draw at or above percentShow loses: objectOther is passed to ReArmOther and this item
    // hides.
    if (world_arming::DrawPercent() >= percentShow) {
        world_arming::ReArmOther(objectOther.get());
        self->setShown(false);
        return;
    }
    if (RevealsLate()) {
        // Only the children are hidden; the object itself stays shown so that it can be revealed
        // later. MagnetController also checks the first child, so an unrevealed coin can't be
        // claimed.
        SetChildrenShown(false);
        checkShowItems = true;
    }
    if (typeItem == TypeItems::missions && !ArmMissionToken()) {
        self->setShown(false);
        return;
    }
    if (typeItem == TypeItems::challenge && !ArmChallengeToken()) {
        self->setShown(false);
        return;
    }
    startNow = true;
}

bool ItemInformation::BuildToken(engine::SceneObject* model) {
    // Checked before the old visual is destroyed, so a missing model leaves that one in place.
    if (!model) return false;
    if (auto* old = meshShow.get()) old->destroy();
    engine::SceneObject& made = engine::runtime().copy(*model, object());
    made.setLocalPosition(engine::Vec3::zero());
    meshShow = &made;
    return true;
}

bool ItemInformation::ArmMissionToken() {
    int index = Modules::indexItemMissions;
    if (index < 0 || index >= static_cast<int>(Modules::listMissions.size())) return false;
    return BuildToken(Modules::listMissions[index].model.get());
}

bool ItemInformation::ArmChallengeToken() {
    // The count of collected entries is the index of the next required one: with two collected,
    // indexText is 2, the third entry.
    indexText = static_cast<int>(Modules::listTextColect.size());
    // Nothing left to collect: the token has no letter to stand for.
    if (indexText >= static_cast<int>(Modules::listTextRequire.size())) return false;
    valueText = Modules::listTextRequire[indexText];
    for (const ListChallengeClass& entry : Modules::listChallenge)
        if (entry.value == valueText) return BuildToken(entry.model.get());
    return false;
}

void ItemInformation::ResetItem() {
    startNow = false;
    if (auto* mesh = meshShow.get()) mesh->setLocalRotation(engine::Quat::identity());
}

void ItemInformation::onPhysicsStep() {
    if (!startNow) return;
    if (auto* mesh = meshShow.get(); mesh && mesh->shown()) {
        float degrees = speedRotate * engine::frameTime().fixedDelta;
        // Multiplying from the left turns the visual about its parent's up axis, whatever its own
        // tilt.
        mesh->setLocalRotation(engine::Quat::axisAngle(engine::Vec3::up(), degrees) * mesh->localRotation());
    }
    if (Modules::statusGame == StatusGame::play && object()->position().z <= -Modules::rangeHireBack) {
        object()->setShown(false);
        return;
    }
    if (RevealsLate()) UpdateShowItems();
}

void ItemInformation::UpdateShowItems() {
    if (!startNow || !checkShowItems) return;
    engine::SceneObject* self = object();
    // A coin with a mover is already flying to its target, so revealing it is left alone.
    if (self->get<MoveToMagnet>()) return;
    bool flying = Modules::useRocket || Modules::useCable;
    if (!heightItem && flying) return;
    if (heightItem && !(Modules::useJumper || flying)) return;
    float z = self->position().z;
    engine::SceneObject* hero = world_arming::Hero();
    // Without a hero the street's reference is the origin, where the hero always stands.
    float heroZ = hero ? hero->position().z : 0.0f;
    // Reveals only between the hero and rangeShowCoin; an item level with the hero or behind stays
    // hidden.
    if (z > Modules::rangeShowCoin || z <= heroZ) return;
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play)
        if (auto* effects = HighItemsController::Find()) effects->PlayEffectCoin(self);
    SetChildrenShown(true);
    // Cleared so that the reveal and its effect happen once per arming.
    checkShowItems = false;
}
