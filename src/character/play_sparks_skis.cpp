/*
 * Restarts one side's emitter from the beginning on each call, even while it is still running.
 */
#include "character/play_sparks_skis.h"

void PlaySparksSkis::PlayParticle(bool leftSide) {
    engine::ParticleEmitter* sparks = leftSide ? parLeft.get() : parRight.get();
    if (!sparks) return;
    sparks->stop(true);
    sparks->play(true);
}
