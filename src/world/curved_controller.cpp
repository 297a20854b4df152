/*
 * Lets four bend values of the world drift at random while a run is in play. Drift handles one
 * value at a time, with its own running flag and slope, and the results go straight into the
 * WorldBend found on the first frame.
 */
#include "world/curved_controller.h"

#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "state/modules.h"

namespace {
// One value's drift: draw a slope when none runs, otherwise follow it until a limit holds it.
void Drift(bool& running, float& change, engine::Vec2 speedRange, float& value, float minValue, float maxValue) {
    if (!running) {
        change = engine::random::range(speedRange.x, speedRange.y) * Modules::speedGame;
        running = true;
        return;
    }
    // The slope drawn at the start holds for the whole run, so a later change of speedGame counts
    // only from the next draw. Reaching past a limit clamps the value and ends the run.
    value += change;
    if (value > maxValue) {
        value = maxValue;
        running = false;
    } else if (value < minValue) {
        value = minValue;
        running = false;
    }
}
}  // namespace

void CurvedController::onFirstFrame() {
    if (Modules::curvedWorld == 0) object()->setShown(false);
    myCurved = object()->get<engine::WorldBend>();
}

void CurvedController::onPhysicsStep() {
    if (Modules::statusGame != StatusGame::play) return;
    engine::WorldBend* bend = myCurved.get();
    if (!bend) return;
    Drift(mesRunXBend, valueXBend, speedXBend, bend->bendX, minXBend, maxXBend);
    Drift(mesRunYBend, valueYBend, speedYBend, bend->bendY, minYBend, maxYBend);
    Drift(mesRunXBias, valueXBias, speedXBias, bend->bendOffsetX, minXBias, maxXBias);
    Drift(mesRunYBias, valueYBias, speedYBias, bend->bendOffsetY, minYBias, maxYBias);
}
