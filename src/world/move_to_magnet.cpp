#include "world/move_to_magnet.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_text.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"

void MoveToMagnet::SetColliderOn(bool on) {
    if (auto* collider = object()->get<engine::Collider>()) collider->setEnabled(on);
}

void MoveToMagnet::onFirstFrame() {
    engine::SceneObject* coin = object();
    oldParent = coin->parent();
    coin->setParent(nullptr, true);
    detached_ = true;
    SetColliderOn(false);
}

void MoveToMagnet::onPhysicsStep() {
    engine::SceneObject* target = myMagnet.get();
    if (!target || Modules::statusGame == StatusGame::over) {
        DestroyMe();
        return;
    }
    engine::SceneObject* coin = object();
    engine::Vec3 toTarget = target->position() - coin->position();
    if (toTarget.length() > radiusEnd) {
        coin->setRotation(engine::Quat::lookRotation(toTarget.normalized()));
        coin->translate(coin->forward() * speedMove);
        return;
    }
    if (auto* effects = HighItemsController::Find()) effects->PlayEffectEatCoins(coin->position());
    Modules::coinPlayer += 1;
    if (auto* text = Modules::textCoinPlay.get()) text->text = std::to_string(Modules::coinPlayer);
    DestroyMe();
}

void MoveToMagnet::DestroyMe() {
    engine::SceneObject* coin = object();
    if (detached_) {
        if (auto* parent = oldParent.get()) coin->setParent(parent, true);
        detached_ = false;
    }
    SetColliderOn(true);
    if (auto* item = coin->get<ItemInformation>()) item->ResetItem();
    coin->setShown(false);
    destroy();
}
