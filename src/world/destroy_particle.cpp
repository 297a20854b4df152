/*
 * Picks and plays the effect's sound on the first frame, then schedules the object's removal.
 */
#include "world/destroy_particle.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/particles/particle_emitter.h"

void DestroyParticle::onFirstFrame() {
    if (!listSound.empty()) sound = listSound[engine::random::range(0, static_cast<int>(listSound.size()))];
    Modules::PlayAudioClipFree(sound, sound && sound->name() == "EatCoin");
    if (timeMore < 0) return;
    float life = timeMore;
    // A timeMore of 0.5 with a particle duration of 2 gives a life of 2.5.
    if (auto* particles = object()->get<engine::ParticleEmitter>()) life += particles->duration;
    object()->destroy(life);
}
