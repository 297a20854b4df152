#pragma once
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

// A one-shot effect: sounds once (a random one of its sounds, when it has several) and removes
// itself when its particles are done.
class DestroyParticle : public engine::Cloneable<DestroyParticle> {
public:
    AudioClipRef sound;
    std::vector<AudioClipRef> listSound;
    float timeMore = 0;  // negative: the effect stays

    void onFirstFrame() override;
};
