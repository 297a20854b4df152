/*
 * Copies the template once, on the first frame; an empty handle does nothing.
 */
#include "character/add_change_mesh.h"

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

void AddChangeMesh::onFirstFrame() {
    if (engine::SceneObject* tpl = objectCheck.get()) engine::runtime().copy(*tpl, object());
}
