/*
 * The test runs again on each physics step, so the spare follows bone children and
 * Modules::totalSkis without events.
 */
#include "character/check_use_skis.h"

#include "platform/core/scene_object.h"

void CheckUseSkis::onPhysicsStep() {
    engine::SceneObject* spare = meshShowSkis.get();
    if (!spare) return;
    engine::SceneObject* bone = boneControllSkis.get();
    bool riding = bone && bone->childCount() > 0;
    spare->setShown(!riding && Modules::totalSkis > 0);
}
