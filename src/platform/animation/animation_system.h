#pragma once
#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"

namespace engine {

class AnimatedComponent;

// Advances every active clip player and state machine during the frame's system update: after
// onFrame and the delayed calls, before onAfterFrame, so after-frame code sees this frame's pose.
class AnimationSystem : public System {
public:
    explicit AnimationSystem(Runtime& rt) : rt_(rt) {}
    void frameUpdate(float dt) override;

    void add(AnimatedComponent* c) { members_.add(c); }
    void remove(AnimatedComponent* c) { members_.remove(c); }
    std::size_t memberCount() const { return members_.size(); }

private:
    Runtime& rt_;
    ComponentRegistry<AnimatedComponent> members_;
};

}  // namespace engine
