/*
 * Keeps one timer chain going: each PlayAnimation fires the trigger if the figure is visible, then
 * schedules the next call after a random delay, by default between 1 and 5 seconds.
 */
#include "character/call_ani_random.h"

#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "state/modules.h"

void CallAniRandom::onFirstFrame() { ScheduleNext(); }

void CallAniRandom::ScheduleNext() {
    callAfter("PlayAnimation", engine::random::range(timeRandom.x, timeRandom.y), [this] { PlayAnimation(); });
}

void CallAniRandom::PlayAnimation() {
    engine::SceneObject* me = object();
    engine::SceneObject* parent = me->parent();
    engine::SceneObject* page = Modules::containMainGame.get();
    // A figure without a parent can still play, but without a main page nothing does.
    bool onScreen = me->shown() && (!parent || parent->shown()) && page && page->shown();
    if (onScreen)
        if (auto* animator = myAnimator.get()) animator->setTrigger(nameTrigger);
    ScheduleNext();  // also while hidden, so the figure picks up again when it is shown
}

bool CallAniRandom::receive(std::string_view message, const engine::MessageArg&) {
    if (message != "PlayAnimation") return false;
    PlayAnimation();
    return true;
}
