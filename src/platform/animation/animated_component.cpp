#include "platform/animation/animated_component.h"

#include "platform/animation/animation_system.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

namespace engine {

void AnimatedComponent::onCreate() { runtime().system<AnimationSystem>().add(this); }

void AnimatedComponent::onDestroy() {
    if (auto* s = runtime().findSystem<AnimationSystem>()) s->remove(this);
}

void AnimatedComponent::deliverEvents(const std::shared_ptr<const AnimationClip>& clip) {
    if (passedEvents_.empty()) return;
    // Hold the clip and the liveness so a handler that drops either cannot pull them from under us.
    std::shared_ptr<const AnimationClip> keep = clip;
    std::shared_ptr<Liveness> life = liveness();
    const std::uint64_t generation = generation_;
    SceneObject* target = object();
    // Handlers may start clips, which refills passedEvents_ on the next frame only; copy the count.
    const std::size_t count = passedEvents_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ClipEvent& e = keep->events()[passedEvents_[i]];
        target->send(e.message, e.arg);
        if (!life->alive || generation_ != generation || !isActive()) break;
    }
    if (life->alive) passedEvents_.clear();
}

}  // namespace engine
