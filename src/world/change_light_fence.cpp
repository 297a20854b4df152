/*
 * Swaps the mesh's material in a self-renewing chain of delayed calls. The first frame finds the
 * mesh and schedules a change, and each change schedules the next.
 */
#include "world/change_light_fence.h"

#include "platform/core/random.h"
#include "platform/core/scene_object.h"

void ChangeLightFence::onFirstFrame() {
    lightRedNow = true;
    myMesh = object()->get<engine::MeshRenderer>();
    ScheduleNext();
}

void ChangeLightFence::ScheduleNext() {
    callAfter("UpdateNewLight", engine::random::range(timeChange.x, timeChange.y), [this] { UpdateNewLight(); });
}

void ChangeLightFence::Show(const engine::MaterialPtr& light) {
    if (auto* mesh = myMesh.get(); mesh && light) mesh->material = light;
}

void ChangeLightFence::UpdateNewLight() {
    if (lightRedNow) {
        Show(lightGreen);
        lightRedNow = false;
        // The red step leaves this flag set; unless it is cleared here, the next cycle would skip
        // yellow.
        lightYellowNow = false;
    } else if (lightYellow && !lightYellowNow) {
        Show(lightYellow);
        lightYellowNow = true;
    } else {
        Show(lightRed);
        lightRedNow = true;
    }
    ScheduleNext();
}
