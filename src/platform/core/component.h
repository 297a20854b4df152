#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {

class SceneObject;
class Runtime;
class Collider;
struct Contact;

// The one argument a named message carries.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

// Behaviour attached to a scene object. The runtime calls the hooks below; see runtime.h for when.
// Hooks other than onCreate/onDestroy run only while the component is active: enabled, on a live
// object that is shown through all its parents, and not inside a template.
class Component : public Identity {
public:
    Component() = default;
    Component(const Component& o) : Identity(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // A deep copy for template copies; use Cloneable<T> rather than writing it by hand.
    virtual std::unique_ptr<Component> clone() const = 0;

    SceneObject* object() const { return owner_; }
    Runtime& runtime() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActive() const;

    // Lifecycle hooks.
    virtual void onCreate() {}
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactExit(const Contact&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onDestroy() {}

    // Named messages: return true when the message was understood. Delayed calls scheduled without a
    // function land here too, with no argument.
    virtual bool receive(std::string_view message, const MessageArg& arg) { return false; }

    // Named delayed calls. Scaled calls freeze with the time scale; real-time ones do not. They keep
    // running while the object is hidden and end with the component.
    enum class TimeBase { scaled, real };
    void callAfter(std::string name, float seconds, std::function<void()> fn = {},
                   TimeBase base = TimeBase::scaled);
    void callEvery(std::string name, float firstDelay, float interval, std::function<void()> fn = {},
                   TimeBase base = TimeBase::scaled);
    void cancelCall(std::string_view name);
    void cancelAllCalls();
    bool isCallPending(std::string_view name) const;

    // Waiting routines: run on the game thread until their first wait, then resumed by the runtime.
    // They stop when the object is hidden or the component destroyed.
    std::uint64_t startRoutine(Routine routine);
    void stopRoutine(std::uint64_t id);
    void stopAllRoutines();

    // Destroys this component (not its object) now; handles to it read as none at once.
    void destroy();

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;     // onCreate has run
    bool firstFrameDone_ = false;
    bool shownState_ = false;  // whether onShow was the last of onShow/onHide to run
    bool destroyed_ = false;
};

template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
