#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated_component.h"
#include "platform/animation/clip_layer.h"

namespace engine {

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that only waits
    float speed = 1;
    bool loop = true;
};

struct TransitionCondition {
    enum class Kind { trigger, isTrue, isFalse, greater, less };
    Kind kind = Kind::trigger;
    std::string parameter;
    float threshold = 0;

    static TransitionCondition onTrigger(std::string name) { return {Kind::trigger, std::move(name), 0}; }
    static TransitionCondition whenTrue(std::string name) { return {Kind::isTrue, std::move(name), 0}; }
    static TransitionCondition whenFalse(std::string name) { return {Kind::isFalse, std::move(name), 0}; }
    static TransitionCondition above(std::string name, float v) { return {Kind::greater, std::move(name), v}; }
    static TransitionCondition below(std::string name, float v) { return {Kind::less, std::move(name), v}; }
};

struct AnimationTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<TransitionCondition> conditions;  // all must hold
    // Normalized time of the source state the transition waits for (1 = the end of its first pass);
    // negative: no wait.
    float exitTime = -1;
    float fadeSeconds = 0;
    // Whether an any-state transition may restart the state it is already in.
    bool toSelf = false;
};

// States that each play a clip, and transitions between them on named triggers, bool and float
// parameters and exit times. Triggers stay set until a transition uses them or they are reset.
// Clip events reach this object's components as named messages. Showing the object (again) enters
// the entry state; parameters are kept.
class AnimationStateMachine : public Cloneable<AnimationStateMachine, AnimatedComponent> {
public:
    // The first state added is the entry state unless `entryState` names another.
    std::string entryState;

    void addState(AnimationState state);
    void addTransition(AnimationTransition transition);
    const AnimationState* state(std::string_view name) const;

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // The state entered last; a cross-fade counts as in its destination from its start.
    bool isInState(std::string_view name) const;
    std::string_view currentStateName() const;
    float normalizedTime() const { return layer_.current().totalNormalizedTime(); }

    // Enters a state directly at a normalized time of its clip; unknown names are ignored.
    void playState(std::string_view name, float normalizedTime = 0);

    void onShow() override;
    void animate(float dt) override;

private:
    void enterEntryState();
    void enter(int index, float normalizedTime, float fadeSeconds);
    bool conditionsHold(const AnimationTransition& t) const;
    // Takes the first transition that can fire (any-state ones first); true when one did.
    bool takeTransition();

    std::vector<AnimationState> states_;
    std::vector<AnimationTransition> transitions_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    int current_ = -1;  // index into states_, so copies and later addState calls stay valid
    ClipLayer layer_;
};

}  // namespace engine
