#pragma once
#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"

namespace engine {

class ParticleEmitter;

// Simulates every active emitter during the frame's system update, on scaled time (particles freeze
// while the game is paused). The renderer walks emitters() to draw them.
class ParticleSystem : public System {
public:
    explicit ParticleSystem(Runtime&) {}
    void frameUpdate(float dt) override;

    void add(ParticleEmitter* e) { members_.add(e); }
    void remove(ParticleEmitter* e) { members_.remove(e); }
    const std::vector<ParticleEmitter*>& emitters() const { return members_.items(); }

private:
    ComponentRegistry<ParticleEmitter> members_;
};

}  // namespace engine
