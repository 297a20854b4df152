#pragma once
#include <cstdint>

namespace engine {

// Clocks of the frame loop. `scale` multiplies frame time: 0 freezes scaled time, physics steps and
// scaled delayed calls, while real time keeps running.
struct FrameTime {
    float delta = 0;          // scaled seconds of this frame (the fixed step inside a physics step)
    float realDelta = 0;      // unscaled seconds of this frame
    float fixedDelta = 0.02f; // physics step
    float scale = 1;
    float maxDelta = 1.0f / 3.0f;  // longer frames are cut to this, so a stall does not explode physics
    float smoothDelta = 0;    // exponentially smoothed realDelta
    double time = 0;          // scaled seconds since start
    double realTime = 0;      // unscaled seconds since start
    double fixedTime = 0;     // scaled time of the last physics step
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace engine
