#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// The demo's moving shape: it bobs and spins, and a horizontal swipe (mouse drag, touch or the arrow
// keys) moves it one lane left or right, so the whole input path shows on screen.
class DemoMover : public engine::Cloneable<DemoMover> {
public:
    float laneWidth = 2.0f;
    float laneSpeed = 10.0f;   // units per second while changing lane
    float spinSpeed = 90.0f;   // degrees per second
    float bobHeight = 0.25f;
    float swipePixels = 50.0f; // horizontal travel that counts as a swipe

    int lane() const { return lane_; }

    void onFirstFrame() override;
    void onFrame() override;

private:
    int lane_ = 0;
    float baseY_ = 0;
    float spin_ = 0;
    bool tracking_ = false;
    engine::Vec2 pressAt_;
};
