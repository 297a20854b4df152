#pragma once
#include "platform/core/component.h"
#include "platform/particles/particle_emitter.h"

// The sparks of a board grinding along a wall, one emitter per side.
class PlaySparksSkis : public engine::Cloneable<PlaySparksSkis> {
public:
    engine::Handle<engine::ParticleEmitter> parLeft, parRight;

    void PlayParticle(bool leftSide);
};
