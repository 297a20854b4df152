#include "world/overhead_clearance.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "state/modules.h"

void OverheadClearance::onFrame() {
    engine::SceneObject* cover = overhead.get();
    engine::Camera* camera = engine::Camera::main();
    if (!cover || !camera) return;
    const engine::Vec3 eye = camera->object()->position();
    const engine::Vec3 origin = object()->position();
    const bool over = std::fabs(eye.z - origin.z) <= halfLength + margin;
    const float underside = origin.y + undersideY;
    // In the way only while the camera is up in or over it and the hero is below it; during a flight
    // both are above and the structure is the view.
    engine::SceneObject* hero = Modules::mainCharacter.get();
    const bool heroBelow = !hero || hero->position().y < underside;
    const bool inTheWay = over && heroBelow && eye.y >= underside - margin;
    const bool show = !inTheWay;
    if (cover->shownSelf() != show) cover->setShown(show);
}
