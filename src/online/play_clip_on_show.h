#pragma once
#include <memory>

#include "platform/core/component.h"

namespace engine {
class AnimationClip;
}

// Loops one clip on the object's clip player from its first frame: the pose of a figure on show.
class PlayClipOnShow : public engine::Cloneable<PlayClipOnShow> {
public:
    std::shared_ptr<const engine::AnimationClip> clip;

    void onFirstFrame() override;
};
