/*
 * Moves the camera from its menu animation to following a target. A poll every 0.1 s waits for the
 * animation's run state, then switches the animation off and turns following on. From then on each
 * frame eases position and angles towards the target plus an offset, with spring velocities kept
 * between frames. SetPointAngle can hold the camera at a fixed pose for a while, and CallStart
 * puts pose, offsets and timing back for a new start.
 */
#include "character/camera_controller.h"

#include "character/hero_controller.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

namespace {
constexpr float kPollSeconds = 0.1f;
}

float CameraController::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    // The floor keeps the division below from reaching zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) cheaply. From 0 to 10 at rest, with smoothTime 0.25 and dt 0.1, x is
    // 0.8 and k about 0.449, so the result is about 1.92 and the velocity about 28.7.
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * k;
    float next = target + (change + temp) * k;
    if ((target - current > 0) == (next > target)) {  // would pass the target: stop on it
        next = target;
        velocity = 0;
    }
    return next;
}

engine::Vec3 CameraController::SmoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                                          float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    engine::Vec3 change = current - target;
    engine::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * k;
    engine::Vec3 next = target + (change + temp) * k;
    // A positive dot product means the step went beyond the target along the direction of travel;
    // all three axes then stop together.
    if (engine::dot(target - current, next - target) > 0) {
        next = target;
        velocity = {};
    }
    return next;
}

void CameraController::onFirstFrame() {
    allowFollow = true;
    // Remembers the configured time, so that ResetTimeFollow can undo a change made by
    // SetPointAngle.
    originTimeFollow = timeFollow;
}

void CameraController::onShow() {
    // Cancelling first leaves a single poll pending.
    cancelAllCalls();
    callAfter("CheckDoneAnimation", kPollSeconds, [this] { CheckDoneAnimation(); });
}

void CameraController::onHide() { cancelAllCalls(); }

void CameraController::CallStart() {
    // This also drops a pending StartAllowFollow, so allowFollow is set directly below.
    cancelAllCalls();
    deltaPoint = {};
    deltaAngle = {};
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    callAfter("CheckDoneAnimation", kPollSeconds, [this] { CheckDoneAnimation(); });
}

void CameraController::ResetPointAngle() {
    object()->setLocalPosition(originPoint);
    object()->setLocalEuler(originAngle);
}

void CameraController::CheckDoneAnimation() {
    auto* animation = object()->get<engine::AnimationStateMachine>();
    if (animation && animation->isInState("CameraMenuRun")) {
        objectFollow = Modules::mainCharacter;
        // Switched off so that the animation no longer drives the camera that onFrame now moves.
        animation->setEnabled(false);
        // The camera's starting point doubles as its offset from the hero.
        deltaPoint = originPoint;
        originDeltaPoint = originPoint;
        deltaAngle = originAngle;
        mesStartFollow = true;
        return;
    }
    callAfter("CheckDoneAnimation", kPollSeconds, [this] { CheckDoneAnimation(); });
}

// Jumps to the pose at once and holds it for timeStay seconds; following then resumes with
// newTimeFollow, which lasts until it is reset.
void CameraController::SetPointAngle(engine::Vec3 newPoint, engine::Vec3 newAngle, float timeStay,
                                     float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    object()->setLocalPosition(newPoint);
    object()->setLocalEuler(newAngle);
    callAfter("StartAllowFollow", timeStay, [this] { StartAllowFollow(); });
}

float CameraController::CompressedHeight(const engine::SceneObject& target) const {
    bool flying = Modules::useJumper || Modules::useRocket || Modules::useCable;
    if (flying || Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike) return deltaPoint.y;
    const HeroController* hero = target.get<HeroController>();
    if (hero && hero->hideMeshBonus) return deltaPoint.y;
    float y = target.position().y;
    // Below heightBasic the height is measured from the lower level instead.
    float reference = y < heightBasic ? heightUnder : heightBasic;
    if (y >= reference + heightMaxAllow) return deltaPoint.y;
    // With the defaults, a target at y = 4 is 5 above -1, so the offset shrinks by 5 / 2.5 = 2 and
    // the camera rises only 3. From 15 above the reference the full offset returns.
    return deltaPoint.y - (y - reference) / numConver;
}

void CameraController::onFrame() {
    engine::SceneObject* target = objectFollow.get();
    if (!mesStartFollow || !allowFollow || !target) return;
    float dt = engine::deltaTime();
    engine::Vec3 d = deltaPoint;
    // Only the local copy is changed, so the squeeze does not build up from frame to frame.
    d.y = CompressedHeight(*target);
    engine::SceneObject& me = *object();
    me.setPosition(SmoothDamp(me.position(), target->position() + d, velocityPoint, timeFollow, dt));
    engine::Vec3 now = me.euler();
    engine::Vec3 wanted = target->euler() + deltaAngle;
    me.setEuler({SmoothDamp(now.x, wanted.x, velocityRotate.x, timeFollow, dt),
                 SmoothDamp(now.y, wanted.y, velocityRotate.y, timeFollow, dt),
                 SmoothDamp(now.z, wanted.z, velocityRotate.z, timeFollow, dt)});
}

bool CameraController::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "CheckDoneAnimation") CheckDoneAnimation();
    else if (message == "StartAllowFollow") StartAllowFollow();
    else if (message == "ResetTimeFollow") ResetTimeFollow();
    else return false;
    return true;
}
