#include "world/overhead_clearance.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"

void OverheadClearance::onFrame() {
    engine::SceneObject* cover = overhead.get();
    engine::Camera* camera = engine::Camera::main();
    if (!cover || !camera) return;
    const engine::Vec3 eye = camera->object()->position();
    const engine::Vec3 origin = object()->position();
    const bool over = std::fabs(eye.z - origin.z) <= halfLength + margin;
    const float underside = origin.y + undersideY;
    // A camera well above the roof (a flight) sees it from outside: only the slab itself is in the way.
    const bool inside = eye.y >= underside - margin && eye.y <= underside + 2.0f;
    const bool show = !(over && inside);
    if (cover->shownSelf() != show) cover->setShown(show);
}
