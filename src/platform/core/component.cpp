/*
 * Forwards a component's timers, routines and destruction to its runtime, passing itself along as
 * the owner where one is needed. The flags and the owner decide whether it counts as active.
 */
#include "platform/core/component.h"

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

namespace engine {

Component::~Component() = default;

// A component not yet attached to an object falls back to the current runtime.
Runtime& Component::runtime() const { return owner_ ? owner_->runtime() : Runtime::current(); }

bool Component::isActive() const {
    return enabled_ && !destroyed_ && owner_ && owner_->shown() && created_;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before creation or on a hidden object only the flag changes, as there is no visible change
    // to report.
    if (owner_ && created_ && !destroyed_ && owner_->shown()) runtime().showChanged(*this, on);
}

void Component::callAfter(std::string name, float seconds, std::function<void()> fn, TimeBase base) {
    // The interval of -1 marks a call that does not repeat.
    runtime().schedule(*this, std::move(name), seconds, -1, std::move(fn), base);
}

void Component::callEvery(std::string name, float firstDelay, float interval, std::function<void()> fn,
                          TimeBase base) {
    runtime().schedule(*this, std::move(name), firstDelay, interval, std::move(fn), base);
}

void Component::cancelCall(std::string_view name) { runtime().cancel(*this, name); }
void Component::cancelAllCalls() { runtime().cancelAll(*this); }
bool Component::isCallPending(std::string_view name) const { return runtime().pending(*this, name); }

std::uint64_t Component::startRoutine(Routine routine) {
    // A destroyed component starts nothing, and 0 stands for no routine.
    if (destroyed_) return 0;
    return runtime().start(*this, std::move(routine));
}
void Component::stopRoutine(std::uint64_t id) { runtime().stopRoutine(id); }
void Component::stopAllRoutines() { runtime().stopRoutines(*this); }

void Component::destroy() {
    if (!destroyed_) runtime().destroyComponent(*this);
}

}  // namespace engine
