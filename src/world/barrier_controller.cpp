/*
 * Arms a barrier, then moves it, hides it and sounds its horn from the physics step. CallStart
 * either hides the object or sets startNow, and onPhysicsStep does nothing until that flag is set
 * and the game is in play.
 */
#include "world/barrier_controller.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "world/world_arming.h"

namespace {
// Short barriers are flown over by the jetpack and the cable and would only block the view.
constexpr float kFlyOverLength = 3.0f;
constexpr float kHornHeightRange = 7.0f;
constexpr float kHornLaneRange = 5.0f;
}  // namespace

// Takes the object's origin as the middle of its length: z 20 with length 4 gives 18.
float BarrierController::NearZ() const { return object()->position().z - 0.5f * lengthBarrier; }

void BarrierController::SetLights(bool on) {
    if (auto* lights = listLights.get()) lights->setShown(on);
}

void BarrierController::CallStart() {
    engine::SceneObject* self = object();
    if (!self) return;
    if (!world_arming::StateAllowsShow(NearZ())) {
        self->setShown(false);
        return;
    }
    if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= kFlyOverLength) {
        self->setShown(false);
        return;
    }
    if (world_arming::DrawPercent() < percentShow) {
        SetLights(false);
        statusPlay = false;
        startNow = true;
        return;
    }
    // When the draw fails, objectOther is re-armed before this barrier hides.
    world_arming::ReArmOther(objectOther.get());
    self->setShown(false);
}

void BarrierController::onPhysicsStep() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    engine::SceneObject* self = object();
    float nearZ = NearZ();
    if (nearZ <= Modules::rangeRunObj && speedMove != 0)
        self->translate(engine::Vec3(0, 0, speedMove * Modules::speedGame));
    // Adding lengthBarrier to both sides shows that the far end is what must pass the hide limit,
    // so a long barrier stays until its whole length is behind.
    if (nearZ <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        self->setShown(false);
        return;
    }
    if (statusPlay || self->position().z > distancePlay) return;
    // Set before the hero, range and chance tests, so a failed test also uses up the single horn
    // attempt of this arming.
    statusPlay = true;
    engine::SceneObject* hero = world_arming::Hero();
    if (!hero) return;
    engine::Vec3 mine = self->position();
    engine::Vec3 his = hero->position();
    if (std::abs(his.y - mine.y) < kHornHeightRange && std::abs(his.x - mine.x) < kHornLaneRange &&
        world_arming::DrawPercent() < percentPlay) {
        Modules::PlayAudioClipFree(audioHorn, false);
        SetLights(true);
    }
}
