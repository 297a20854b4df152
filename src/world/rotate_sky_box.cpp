/*
 * Derives the sky angle from total elapsed time, so frame rate cannot change the turning speed.
 */
#include "world/rotate_sky_box.h"

#include "platform/core/runtime.h"
#include "state/modules.h"

void RotateSkyBox::onFrame() {
    if (Modules::reducedEffect > 1 || !myMatSky) return;
    myMatSky->setFloat("_Rotation", static_cast<float>(engine::frameTime().time) * speed);
}
