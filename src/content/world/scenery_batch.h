#pragma once
#include "platform/core/scene_object.h"

namespace content::street {

// Scenery that never moves within its group (the road surface, the houses, a parked car's parts) is
// drawn with one mesh per kind of material (lit or not, glow, fog) instead of one per piece, the
// materials' colours baked into the vertices: the software renderer pays a fixed price per draw that was
// most of a street frame. The pieces keep their objects (and colliders); only their renderers are
// switched off. A piece carrying any other behaviour, hidden, scaled, textured, transparent or alone
// of its kind is left as it is; so is any later change of a merged piece's material colour. The
// pieces' coarse twins are merged likewise into the merged mesh's twin, drawn only while every one of
// them would have been. Call once the group is fully built; hiding the group hides the merged meshes with it.
void MergeScenery(engine::Runtime& rt, engine::SceneObject& group);

}  // namespace content::street
