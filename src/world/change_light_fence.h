#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

// A traffic light: red, green, yellow (when it has one) and red again, each for a random while.
class ChangeLightFence : public engine::Cloneable<ChangeLightFence> {
public:
    engine::MaterialPtr lightRed;
    engine::MaterialPtr lightGreen;
    engine::MaterialPtr lightYellow;  // optional
    engine::Vec2 timeChange{5, 10};
    bool lightRedNow = true;
    bool lightYellowNow = false;
    engine::Handle<engine::MeshRenderer> myMesh;

    void UpdateNewLight();

    void onFirstFrame() override;

private:
    void ScheduleNext();
    void Show(const engine::MaterialPtr& light);
};
