#include "world/play_particle.h"

#include "platform/core/scene_object.h"
#include "platform/particles/particle_emitter.h"
#include "state/modules.h"

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(sound, isCoins);
    for (engine::SceneObject* child : object()->children())
        if (auto* emitter = child->get<engine::ParticleEmitter>()) emitter->play(true);
}

bool PlayParticle::IsPlay() const {
    engine::SceneObject* first = object()->child(0);
    if (!first) return false;
    auto* emitter = first->get<engine::ParticleEmitter>();
    return emitter && emitter->isPlaying();
}
