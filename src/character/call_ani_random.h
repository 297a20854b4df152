#pragma once
#include <string>

#include "platform/animation/animation_state_machine.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

// Fires an idle-variation trigger on a figure's animation at random intervals, while the figure and
// the main page are on screen.
class CallAniRandom : public engine::Cloneable<CallAniRandom> {
public:
    engine::Handle<engine::AnimationStateMachine> myAnimator;
    std::string nameTrigger = "TriPlay";
    engine::Vec2 timeRandom{1, 5};

    void PlayAnimation();

    void onFirstFrame() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    void ScheduleNext();
};
