/*
 * Turns its object a little each physics step.
 */
#include "world/rotate_quads.h"

#include "platform/core/runtime.h"

void RotateQuads::onPhysicsStep() {
    engine::SceneObject* self = object();
    float degrees = speedRotate * engine::frameTime().fixedDelta;
    // Multiplying from the right keeps the turn about its own axis.
    self->setLocalRotation(self->localRotation() * engine::Quat::axisAngle(engine::Vec3::forward(), degrees));
}
