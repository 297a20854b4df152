/*
 * Each frame, turns swipes into a lane from -1 to 1, slides the object's x towards that lane, and
 * sets its bob and spin.
 */
#include "content/demo_mover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

using namespace engine;

// Kept once, because onFrame overwrites y with this height plus the bob.
void DemoMover::onFirstFrame() { baseY_ = object()->localPosition().y; }

void DemoMover::onFrame() {
    Input& in = runtime().input();
    if (in.pointerDown()) {
        tracking_ = true;
        pressAt_ = in.pointerPosition();
    }
    // The release frame counts too, so a quick swipe that ends between two frames is not lost.
    if (tracking_ && (in.pointerHeld() || in.pointerUp())) {
        float dx = in.pointerPosition().x - pressAt_.x;
        if (std::fabs(dx) >= swipePixels) {
            lane_ = std::clamp(lane_ + (dx > 0 ? 1 : -1), -1, 1);
            tracking_ = false;  // one lane per swipe
        }
    }
    if (in.pointerUp()) tracking_ = false;

    const float dt = runtime().time().delta;
    Vec3 p = object()->localPosition();
    p.x = moveTowards(p.x, static_cast<float>(lane_) * laneWidth, laneSpeed * dt);
    p.y = baseY_ + bobHeight * std::sin(static_cast<float>(runtime().time().time) * 3.0f);
    object()->setLocalPosition(p);
    spin_ = std::fmod(spin_ + spinSpeed * dt, 360.0f);
    object()->setLocalEuler({0, spin_, 0});
}
