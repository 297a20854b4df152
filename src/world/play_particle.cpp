#include "world/play_particle.h"

#include "platform/core/scene_object.h"
#include "platform/particles/particle_emitter.h"
#include "state/modules.h"

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(sound, isCoins);
    // Each child with an emitter plays with its own children, as play(true) would; collected into
    // a kept buffer because coins and pickups play these every few frames.
    emitters_.clear();
    for (engine::SceneObject* child : object()->children())
        if (child->get<engine::ParticleEmitter>()) child->collectInChildren(emitters_);
    for (engine::ParticleEmitter* emitter : emitters_) emitter->play(false);
}

bool PlayParticle::IsPlay() const {
    engine::SceneObject* first = object()->child(0);
    if (!first) return false;
    auto* emitter = first->get<engine::ParticleEmitter>();
    return emitter && emitter->isPlaying();
}
