#pragma once
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class ParticleEmitter;
}

// A pooled one-shot effect: a sound and the particle systems of its children.
class PlayParticle : public engine::Cloneable<PlayParticle> {
public:
    AudioClipRef sound;

    void Play(bool isCoins);
    // Whether the particles of its first child are still playing.
    bool IsPlay() const;

private:
    // Emitters found by the last Play, kept so playing costs no memory.
    std::vector<engine::ParticleEmitter*> emitters_;
};
