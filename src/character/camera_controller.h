#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// On the main camera. In the menu the camera's own animation drives it; once that animation reaches
// its run state the controller follows the hero (or a gate target) at a fixed offset, smoothing
// position and angles with a critically damped spring, and keeps the camera under ceilings.
class CameraController : public engine::Cloneable<CameraController> {
public:
    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    engine::Vec3 originDeltaPoint;
    engine::Vec3 originPoint;
    engine::Vec3 originAngle;
    engine::Vec3 deltaPoint;
    engine::Vec3 deltaAngle;
    bool mesStartFollow = false;
    engine::Vec3 velocityPoint;
    engine::Vec3 velocityRotate;
    ObjectHandle objectFollow;
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15.0f;
    bool allowFollow = true;

    void CallStart();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
    void UpdateDeltaPoint(engine::Vec3 addMore) { deltaPoint += addMore; }
    void SetObjectFollow(engine::SceneObject* newObject) { objectFollow = newObject; }
    void SetPointAngle(engine::Vec3 newPoint, engine::Vec3 newAngle, float timeStay, float newTimeFollow);
    void ResetPointAngle();
    void StartAllowFollow() { allowFollow = true; }
    void CheckDoneAnimation();

    void onFirstFrame() override;
    void onShow() override;
    void onHide() override;
    void onFrame() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

    // Critically damped approach of `current` to `target` over about `smoothTime` seconds; `velocity`
    // carries the spring's state between calls. Never passes the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    static engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                                   float smoothTime, float dt);

private:
    // The height offset after squeezing it under a ceiling, when one may be above.
    float CompressedHeight(const engine::SceneObject& target) const;
};
