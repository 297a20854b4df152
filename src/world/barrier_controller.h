#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// On the root of a barrier: decides at each re-arm whether it shows, drives moving barriers towards the
// hero and sounds their horn once per pass.
class BarrierController : public engine::Cloneable<BarrierController> {
public:
    float lengthBarrier = 0;
    int percentShow = 100;
    float speedMove = 0;  // along z per physics step, times the game speed; negative drives at the hero
    ObjectHandle objectOther;
    float farMoreHide = 0;
    ObjectHandle listLights;
    AudioClipRef audioHorn;
    int percentPlay = 100;
    float distancePlay = 70.0f;
    bool statusPlay = false;
    bool startNow = false;

    void CallStart();
    void ResetBarrier() { startNow = false; }
    // z of the near end (the end facing the hero).
    float NearZ() const;

    void onPhysicsStep() override;

private:
    void SetLights(bool on);
};
