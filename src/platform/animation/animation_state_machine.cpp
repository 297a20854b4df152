/*
 * Runs a set of named clip states and moves between them when a transition's conditions hold.
 * Setting a parameter only stores it; animate checks the transitions, at most once before and once
 * after the clip advances. Each switch goes through enter, which records the new index and
 * restarts the layer as a cut or a cross-fade. Events are delivered after posing and before the
 * second check, so parameters changed by their receivers count in the same frame.
 */
#include "platform/animation/animation_state_machine.h"

#include "platform/core/scene_object.h"

namespace engine {

// A state with a known name is replaced in its slot, so current_ keeps its meaning. If that state
// is running, the layer plays the old clip until the state is entered again.
void AnimationStateMachine::addState(AnimationState state) {
    for (auto& s : states_)
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

void AnimationStateMachine::addTransition(AnimationTransition transition) {
    // The order of adding is the priority: within the any-state group or one source state, the
    // first transition that can fire wins.
    transitions_.push_back(std::move(transition));
}

const AnimationState* AnimationStateMachine::state(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void AnimationStateMachine::setTrigger(std::string_view name) {
    if (!triggers_.contains(name)) triggers_.emplace(name);
}

void AnimationStateMachine::resetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) triggers_.erase(it);
}

bool AnimationStateMachine::isTriggerSet(std::string_view name) const { return triggers_.contains(name); }

void AnimationStateMachine::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it != bools_.end())
        it->second = value;
    else
        bools_.emplace(std::string(name), value);
}

bool AnimationStateMachine::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void AnimationStateMachine::setFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}

float AnimationStateMachine::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

bool AnimationStateMachine::isInState(std::string_view name) const {
    return current_ >= 0 && states_[current_].name == name;
}

std::string_view AnimationStateMachine::currentStateName() const {
    return current_ >= 0 ? std::string_view(states_[current_].name) : std::string_view{};
}

void AnimationStateMachine::enter(int index, float normalizedTime, float fadeSeconds) {
    const AnimationState& s = states_[index];
    current_ = index;
    ++generation_;
    passedEvents_.clear();
    // Converts to seconds: 0.25 of a 4 second clip starts at 1.
    float start = s.clip ? normalizedTime * s.clip->length() : 0;
    layer_.start(s.clip, s.speed, start, s.loop ? WrapMode::loop : WrapMode::once, fadeSeconds);
}

void AnimationStateMachine::playState(std::string_view name, float normalizedTime) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) {
            enter(static_cast<int>(i), normalizedTime, 0);
            return;
        }
}

void AnimationStateMachine::onShow() { enterEntryState(); }

void AnimationStateMachine::enterEntryState() {
    int entry = states_.empty() ? -1 : 0;
    // An entryState that matches no state falls back to the first one added.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (!entryState.empty() && states_[i].name == entryState) entry = static_cast<int>(i);
    if (entry >= 0) enter(entry, 0, 0);
}

// Exit times compare against unwrapped progress, so in a looping state 2.5 waits for the middle of
// the third pass. In a state that does not loop, progress stops at 1.
bool AnimationStateMachine::conditionsHold(const AnimationTransition& t) const {
    for (const auto& c : t.conditions) {
        switch (c.kind) {
        case TransitionCondition::Kind::trigger:
            if (!isTriggerSet(c.parameter)) return false;
            break;
        case TransitionCondition::Kind::isTrue:
            if (!getBool(c.parameter)) return false;
            break;
        case TransitionCondition::Kind::isFalse:
            if (getBool(c.parameter)) return false;
            break;
        case TransitionCondition::Kind::greater:
            // A value equal to the threshold satisfies neither greater nor less.
            if (!(getFloat(c.parameter) > c.threshold)) return false;
            break;
        case TransitionCondition::Kind::less:
            if (!(getFloat(c.parameter) < c.threshold)) return false;
            break;
        }
    }
    // A state without a clip has nothing to wait for, so its exit time has passed at once.
    if (t.exitTime >= 0 && layer_.current().totalNormalizedTime() < t.exitTime) return false;
    // Without conditions or an exit time a transition would fire every frame: never take it.
    return !t.conditions.empty() || t.exitTime >= 0;
}

bool AnimationStateMachine::takeTransition() {
    if (current_ < 0) return false;
    const std::string_view here = states_[current_].name;
    for (int pass = 0; pass < 2; ++pass) {
        const bool anyState = pass == 0;
        for (const auto& t : transitions_) {
            if (t.from.empty() != anyState) continue;
            if (!anyState && t.from != here) continue;
            if (anyState && t.to == here && !t.toSelf) continue;
            if (!conditionsHold(t)) continue;
            int target = -1;
            for (std::size_t i = 0; i < states_.size(); ++i)
                if (states_[i].name == t.to) target = static_cast<int>(i);
            // Skipped before any trigger is used up, so a transition to an unknown state leaves
            // them set.
            if (target < 0) continue;
            // Only triggers named by this transition are used up; others stay set for a later one.
            for (const auto& c : t.conditions)
                if (c.kind == TransitionCondition::Kind::trigger) resetTrigger(c.parameter);
            enter(target, 0, t.fadeSeconds);
            return true;
        }
    }
    return false;
}

void AnimationStateMachine::animate(float dt) {
    if (current_ < 0) enterEntryState();  // states added after the object was shown
    if (current_ < 0) return;
    // Triggers set during this frame switch before the clip moves; exit times reached by this frame's
    // advance switch right after it, so the next state shows its first pose in the same frame.
    takeTransition();
    ClipPlayback& head = layer_.current();
    // An event receiver may enter another state, so the clip that the collected indices belong to
    // is held here by its own reference.
    std::shared_ptr<const AnimationClip> clip = head.sharedClip();
    // Read before advancing: a clip that ends during this advance stops playing but must still be
    // posed at its last frame. Later frames then leave the joints alone.
    const bool moving = head.playing() || layer_.fading();
    layer_.advance(dt, passedEvents_);
    if (moving) layer_.apply(*object());
    deliverEvents(clip);
    if (!isActive() || current_ < 0) return;
    if (takeTransition()) layer_.apply(*object());
}

}  // namespace engine
