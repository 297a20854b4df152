/*
 * Casts a ray down from the hero each frame and creates, moves, shows or hides a single shadow
 * copy to match. It works only while the main game or the high score container is shown, and the
 * bonus effect hides the shadow. The copy is made on the first hit and reused through shadowShow.
 */
#include "character/shadow_fixed.h"

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics_world.h"

// While onFrame runs, its next hit shows a hidden shadow again.
void ShadowFixed::SetActiveShadow(bool value) {
    if (engine::SceneObject* shadow = shadowShow.get()) shadow->setShown(value);
}

void ShadowFixed::RemoveShadow() {
    if (engine::SceneObject* shadow = shadowShow.get()) shadow->destroy();
    // With the handle empty, the next hit in onFrame makes a new copy.
    shadowShow = nullptr;
}

void ShadowFixed::onFrame() {
    bool onHighScore = Shown(Modules::containHighScore);
    if (!Shown(Modules::containMainGame) && !onHighScore) return;
    engine::SceneObject* shadow = shadowShow.get();
    if (Modules::statusGame == StatusGame::bonusEffect) {
        if (shadow) shadow->setShown(false);
        return;
    }
    engine::SceneObject* origin = pointRaycast.get();
    if (!origin) return;
    auto found = engine::runtime().system<engine::PhysicsWorld>().rayCast(origin->position(), {0, -1, 0}, kRayLength,
                                                                          colliderAllow);
    if (!found) {
        if (shadow) shadow->setShown(false);
        return;
    }
    hit = *found;
    // A new copy starts exactly on the surface; kLift is added once later frames move it.
    if (!shadow) {
        engine::SceneObject* tpl = fakeShadow.get();
        if (!tpl) return;
        engine::SceneObject* parent = onHighScore ? Modules::containHighScore.get() : Modules::containMainGame.get();
        shadowShow = &engine::runtime().copy(*tpl, parent, hit.point, engine::Quat::identity());
    } else if (!shadow->shownSelf()) {
        shadow->setShown(true);  // placed again from the next frame on
    } else {
        shadow->setPosition({hit.point.x, hit.point.y + kLift, hit.point.z});
    }
}
