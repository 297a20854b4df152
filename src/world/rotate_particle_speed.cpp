/*
 * Sets the object's yaw from the screen size each frame.
 */
#include "world/rotate_particle_speed.h"

#include <algorithm>

#include "platform/core/runtime.h"

float RotateParticleSpeed::AngleFor(int width, int height) const {
    const int ratio = height == 0 ? 0 : width / height;
    // With numChange 15, 1920 × 1080 has ratio 1 and gives -110; 1080 × 1920 has ratio 0 and gives
    // -135.
    const float a = (-120 - numChange) + numChange * static_cast<float>(ratio) * 1.6666666f;
    return std::clamp(a, -135.0f, -110.0f);
}

void RotateParticleSpeed::onFrame() {
    engine::Vec2 screen = runtime().input().screenSize();
    float a = AngleFor(static_cast<int>(screen.x), static_cast<int>(screen.y));
    object()->setEuler(engine::Vec3(0, a, 0));
}
