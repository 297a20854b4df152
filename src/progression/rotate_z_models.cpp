/*
 * Spins its object by a fixed angle per physics step, and only while started.
 */
#include "progression/rotate_z_models.h"

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

void RotateZModels::StopRotate() {
    startStatus = false;
    object()->setLocalEuler(originAngle);
}

void RotateZModels::onPhysicsStep() {
    if (!startStatus) return;
    const float step = speedRotate * runtime().time().fixedDelta;
    // Multiplying on the right turns about the object's own z axis, however it is tilted.
    object()->setLocalRotation(object()->localRotation() * engine::Quat::axisAngle({0, 0, 1}, step));
}
