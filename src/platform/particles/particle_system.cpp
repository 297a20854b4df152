/*
 * Steps the registered emitters once per system update, skipping those whose component is
 * inactive.
 */
#include "platform/particles/particle_system.h"

#include "platform/particles/particle_emitter.h"

namespace engine {

void ParticleSystem::frameUpdate(float dt) {
    members_.forEach([&](ParticleEmitter& e) {
        if (e.isActive()) e.simulate(dt);
    });
}

}  // namespace engine
