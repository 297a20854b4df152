/*
 * Copies the first entry whose id matches onto the parent's MeshRenderer; without a parent or
 * renderer it returns before searching the list.
 */
#include "character/change_mesh_hoverboard.h"

#include "platform/core/scene_object.h"
#include "platform/render/mesh_renderer.h"
#include "state/modules.h"

void ChangeMeshHoverboard::onShow() {
    engine::SceneObject* parent = object()->parent();
    auto* look = parent ? parent->get<engine::MeshRenderer>() : nullptr;
    if (!look) return;
    for (const SetupMeshHoverboard& entry : listHoverboard) {
        if (entry.id != Modules::codeSkisUse) continue;
        look->mesh = entry.mesh;
        look->material = entry.material;
        return;
    }
}
