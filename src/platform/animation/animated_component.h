#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/component.h"

namespace engine {

// Base of the components the animation system advances each frame (clip player, state machine).
class AnimatedComponent : public Component {
public:
    // Advance on unscaled time, so menus keep moving while the game is paused by time scale 0.
    bool unscaledTime = false;

    // Join and leave the animation system; a subclass that overrides these must call them.
    void onCreate() override;
    void onDestroy() override;

    // Called by the animation system once per frame while the component is active.
    virtual void animate(float dt) = 0;

protected:
    // Bumped by every start or stop, so event delivery can tell that a handler changed the playback.
    std::uint64_t generation_ = 0;
    std::vector<std::size_t> passedEvents_;

    // Sends the passed events of `clip` as named messages to this object, in order. Stops early when
    // a handler restarts or stops the playback, or destroys this component.
    void deliverEvents(const std::shared_ptr<const AnimationClip>& clip);
};

}  // namespace engine
