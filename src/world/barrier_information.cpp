#include "world/barrier_information.h"

#include "platform/core/scene_object.h"

// Filled at creation as well as at start, so a part of a segment that has never been shown still
// names its parent when the revive clearing looks at it.
void BarrierInformation::onCreate() { FillParent(); }
void BarrierInformation::onFirstFrame() { FillParent(); }

void BarrierInformation::FillParent() {
    if (!parentBarrier) parentBarrier = object();
}
