/*
 * Hides its object once a physics step finds a sprite in imageCheck.
 */
#include "world/auto_disable_me.h"

#include "platform/core/scene_object.h"

void AutoDisableMe::onPhysicsStep() {
    if (auto* image = imageCheck.get(); image && image->sprite) object()->setShown(false);
}
