/*
 * Flies one coin to its target and then puts the coin back as a hidden pool object. The first
 * frame takes it off its parent and disables its collider; each physics step moves it, and
 * DestroyMe undoes both. Movers come and go often, so their memory is recycled through a free
 * list.
 */
#include "world/move_to_magnet.h"

#include <new>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_text.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"

namespace {
// Memory of delivered movers. It never holds more blocks than were ever made, and room for all of
// them is reserved as each is made, so giving one back never allocates.
struct FreeMovers {
    std::vector<void*> blocks;
    std::size_t made = 0;
};
// Never destroyed: a mover may be given back while the program exits, after static destructors.
FreeMovers& freeMovers() {
    static FreeMovers* pool = new FreeMovers;
    return *pool;
}
}  // namespace

void* MoveToMagnet::operator new(std::size_t size) {
    FreeMovers& pool = freeMovers();
    // Another size, such as a derived class, bypasses the list; operator delete makes the same
    // test, so each block goes back where it came from.
    if (size != sizeof(MoveToMagnet)) return ::operator new(size);
    if (!pool.blocks.empty()) {
        void* p = pool.blocks.back();
        pool.blocks.pop_back();
        return p;
    }
    // Reserving comes before the allocation and the count, so a throw in either leaves the pool
    // consistent and push_back in the noexcept delete has room.
    pool.blocks.reserve(pool.made + 1);
    void* p = ::operator new(size);
    ++pool.made;
    return p;
}

void MoveToMagnet::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size != sizeof(MoveToMagnet)) {
        ::operator delete(p);
        return;
    }
    freeMovers().blocks.push_back(p);
}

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
    // A lost target or a finished game ends the flight without crediting the coin.
    if (!target || Modules::statusGame == StatusGame::over) {
        DestroyMe();
        return;
    }
    engine::SceneObject* coin = object();
    engine::Vec3 toTarget = target->position() - coin->position();
    if (toTarget.length() > radiusEnd) {
        coin->setRotation(engine::Quat::lookRotation(toTarget.normalized()));
        // speedMove is a distance per physics step, not per second.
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
    // Unset if the mover ends before its first frame; the coin then still has its parent and needs
    // no reattaching.
    if (detached_) {
        if (auto* parent = oldParent.get()) coin->setParent(parent, true);
        detached_ = false;
    }
    SetColliderOn(true);
    if (auto* item = coin->get<ItemInformation>()) item->ResetItem();
    coin->setShown(false);
    // Removes only this mover; the coin object stays for reuse.
    destroy();
}
