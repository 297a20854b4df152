/*
 * Runs a platform through a dip, a rise, a random wait and a final drop. A hero contact that
 * passes the chance draw starts the dip, and onFrame then advances one phase per frame, each phase
 * setting the flag of the next. During the wait no phase flag is set; the delayed StartTrap call
 * begins the drop.
 */
#include "world/bonus_road_down.h"

#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

void BonusRoadDown::onShow() {
    statusRun = false;
    // A drop still pending from an earlier showing must not start in this one; the name has to
    // match the one given to callAfter.
    cancelCall("StartTrap");
    runStart = runEnd = runTrap = 0;
    startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::StartTrap() {
    runTrap = 0;
    startRunTrap = true;
}

void BonusRoadDown::onContactEnter(const engine::Contact& contact) {
    if (statusRun) return;
    int r = engine::random::range(0, 100);
    // The layer of the collider that touched, which may sit on a child of the hero's body.
    engine::Collider* collider = contact.otherCollider.get();
    engine::SceneObject* other = collider ? collider->object() : contact.otherObject.get();
    if (r >= percentPlay || !other || other->layer() != engine::layers::index("QTV-Hero")) return;
    runStart = 0;
    // Stays set until the next onShow, so later contacts cannot restart the sequence.
    statusRun = true;
    startRunStart = true;
}

void BonusRoadDown::Lower(float distance) {
    if (auto* platform = parentTran.get()) platform->translate(engine::Vec3(0, -distance, 0));
}

void BonusRoadDown::onFrame() {
    const float dt = engine::deltaTime();
    if (startRunStart) {
        if (runStart < timeDownStart) {
            Lower(speedDownStart * dt);
            runStart += dt;
        } else {
            startRunStart = false;
            runEnd = 0;
            startRunEnd = true;
        }
    } else if (startRunEnd) {
        if (runEnd < timeDownEnd) {
            // A negative distance raises the platform. The defaults balance: 16 * 0.2 = 3.2 down,
            // then 8 * 0.4 = 3.2 up.
            Lower(-speedDownEnd * dt);
            runEnd += dt;
        } else {
            startRunEnd = false;
            callAfter("StartTrap", engine::random::range(timeFall.x, timeFall.y), [this] { StartTrap(); });
        }
    } else if (startRunTrap) {
        if (runTrap < timeDownTrap) {
            Lower(speedDownTrap * dt);
            runTrap += dt;
        } else {
            startRunTrap = false;
        }
    }
}
