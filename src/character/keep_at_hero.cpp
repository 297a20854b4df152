/*
 * Reads Modules::mainCharacter afresh on each call, so a replaced hero is followed, and leaves the
 * object where it is without one.
 */
#include "character/keep_at_hero.h"

#include "platform/core/scene_object.h"
#include "state/modules.h"

void KeepAtHero::onAfterFrame() {
    engine::SceneObject* hero = Modules::mainCharacter.get();
    if (!hero) return;
    object()->setPosition(hero->position() + offset);
}
