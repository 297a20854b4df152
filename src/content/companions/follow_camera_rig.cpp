#include "character/camera_controller.h"
#include "content/companions/companion_content.h"
#include "platform/animation/animation_state_machine.h"

namespace content::companions {
namespace {

// The menu shot looks back at the hero's face from the front right.
constexpr engine::Vec3 kMenuPoint{2.4f, 2.7f, 6.8f};
constexpr engine::Vec3 kMenuAngle{11, 199, 0};
constexpr float kMoveSeconds = 1.2f;

Clip MenuShot() {
    auto c = std::make_shared<engine::AnimationClip>("CameraMenu", 4.0f);
    // A slow drift, so the menu does not look frozen.
    c->position("", 0, kMenuPoint).position("", 2, kMenuPoint + engine::Vec3{0.25f, 0.1f, 0}).position("", 4, kMenuPoint);
    c->euler("", 0, kMenuAngle).euler("", 2, kMenuAngle + engine::Vec3{0, 1.5f, 0}).euler("", 4, kMenuAngle);
    return c;
}

// From the menu shot round the hero's right side to the run offset behind it.
Clip MenuToRun() {
    auto c = std::make_shared<engine::AnimationClip>("CameraMenuPlay", kMoveSeconds);
    c->position("", 0, kMenuPoint).position("", 0.45f, {5.5f, 4.5f, 1.0f}).position("", kMoveSeconds, kCameraRunPoint);
    c->euler("", 0, kMenuAngle).euler("", 0.45f, {14, 265, 0}).euler("", kMoveSeconds, kCameraRunAngle);
    c->event(kMoveSeconds, "StartMainGame");
    return c;
}

Clip RunHold() {
    auto c = std::make_shared<engine::AnimationClip>("CameraMenuRun", 0.1f);
    c->position("", 0, kCameraRunPoint).euler("", 0, kCameraRunAngle);
    return c;
}

}  // namespace

void SetupFollowCamera(engine::SceneObject& camera) {
    auto& animation = camera.add<engine::AnimationStateMachine>();
    animation.addState({"CameraMenu", MenuShot(), 1, true});
    animation.addState({"CameraMenuPlay", MenuToRun(), 1, false});
    animation.addState({"CameraMenuRun", RunHold(), 1, false});
    animation.addTransition({"CameraMenu", "CameraMenuPlay", {engine::TransitionCondition::onTrigger("TriPlay")}});
    animation.addTransition({"CameraMenuPlay", "CameraMenuRun", {}, 1.0f});
    // Also from the menu shot itself, so a reset never leaves the trigger waiting to undo the next start.
    animation.addTransition({"", "CameraMenu", {engine::TransitionCondition::onTrigger("TriReset")}, -1, 0, true});
    auto& follow = camera.add<CameraController>();
    follow.originPoint = kCameraRunPoint;
    follow.originAngle = kCameraRunAngle;
}

}  // namespace content::companions
