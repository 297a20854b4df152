/*
 * Steps each active animated component once per frame, using the real delta for those with
 * unscaledTime set.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animated_component.h"

namespace engine {

void AnimationSystem::frameUpdate(float dt) {
    const float real = rt_.time().realDelta;
    members_.forEach([&](AnimatedComponent& c) {
        if (c.isActive()) c.animate(c.unscaledTime ? real : dt);
    });
}

}  // namespace engine
