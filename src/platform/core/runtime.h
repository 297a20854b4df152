#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/frame_time.h"
#include "platform/core/input.h"
#include "platform/core/scene_object.h"

namespace engine {

// A subsystem that works on the whole scene at fixed points of the frame (physics, animation, audio).
class System {
public:
    virtual ~System() = default;
    virtual void physicsStep(float dt) {}   // after the components' onPhysicsStep of the same step
    virtual void frameUpdate(float dt) {}   // after onFrame, delayed calls and routines
    virtual void endOfFrame() {}            // after onAfterFrame and end-of-frame routines
    virtual void sceneUnloaded() {}
};

// Progress of a scene loaded in the background.
struct SceneLoading {
    std::string name;
    float progress = 0;
    bool done = false;
    bool isDone() const { return done; }
};

// Owns the scene, its clocks, input and systems, and runs the frame:
//   1. input latched, clocks advanced
//   2. onFirstFrame of every active component that has not had it yet
//   3. zero or more physics steps of fixedDelta: onPhysicsStep of every component, then the systems'
//      physicsStep (the physics system moves bodies and calls the contact and trigger hooks)
//   4. onFrame of every component
//   5. delayed calls that are due, then waiting routines whose wait is over
//   6. the systems' frameUpdate (animation, particles, audio)
//   7. onAfterFrame of every component
//   8. routines waiting for the end of the frame, then the systems' endOfFrame
//   9. a requested scene load; destroyed objects freed
// Components run in the order they were created. A component created during a frame starts with the
// next frame. Only one runtime is current at a time; free functions of the engine use it.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool hasCurrent();

    // Objects.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    // An inert template root: its components never run; copy() makes live objects of it.
    SceneObject& createTemplate(std::string name);
    // Deep copy of `original` under `parent`; handles pointing inside the original are re-pointed to
    // the copy. The copy keeps the original's local placement and is named name + "(Clone)".
    SceneObject& copy(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& copy(const SceneObject& original, SceneObject* parent, Vec3 worldPosition, Quat worldRotation);
    const std::vector<SceneObject*>& roots() const { return roots_; }
    SceneObject* findRoot(std::string_view name) const;
    // Depth-first search over the whole live scene, hidden objects included.
    SceneObject* find(std::string_view name) const;
    std::size_t objectCount() const { return objects_.size(); }

    // While a Build is alive, onCreate/onShow of new objects wait until it ends, so builder code can
    // set fields after adding components.
    class Build {
    public:
        explicit Build(Runtime& rt);
        ~Build();
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;
    private:
        Runtime& rt_;
    };

    // Scenes are builder functions registered by name.
    void registerScene(std::string name, std::function<void(Runtime&)> builder);
    bool hasScene(std::string_view name) const;
    void loadScene(std::string name);  // at the end of this frame
    std::shared_ptr<SceneLoading> loadSceneInBackground(std::string name);
    const std::string& activeScene() const { return activeScene_; }

    // The frame loop (see above). `realSeconds` is the wall time since the previous frame.
    void frame(float realSeconds);

    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    float deltaTime() const { return time_.inPhysicsStep ? time_.fixedDelta : time_.delta; }
    void setTimeScale(float s) { time_.scale = s < 0 ? 0 : s; }
    Input& input() { return input_; }

    // Systems, created on first use.
    template <class T>
    T& system() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systemOrder_.push_back(owned.get());
        systems_.emplace(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* findSystem() {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Used by components; see component.h.
    void schedule(Component& owner, std::string name, double delay, double interval, std::function<void()> fn,
                  Component::TimeBase base);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool pending(const Component& owner, std::string_view name) const;
    std::uint64_t start(Component& owner, Routine routine);
    std::uint64_t startChild(Routine routine);
    void stopRoutine(std::uint64_t id);
    void stopRoutines(const Component& owner);
    bool routineFinished(std::uint64_t id) const;

private:
    friend class SceneObject;
    friend class Component;
    struct Timer;
    struct RoutineSlot;

    SceneObject& makeObject(std::string name, SceneObject* parent, bool isTemplate);
    SceneObject& cloneTree(const SceneObject& src, SceneObject* parent, bool asTemplate, CloneContext& ctx);
    void componentAttached(Component& c);
    void bringToLife(SceneObject& obj);
    void destroyNow(SceneObject& obj);
    void destroyComponent(Component& c);
    void destroyTree(SceneObject& obj);
    void showChanged(Component& c, bool active);
    void runTimers();
    void resumeRoutines(bool endOfFrame);
    bool resume(RoutineSlot& slot);
    void stopSlot(RoutineSlot& slot);
    void applySceneLoad();
    void flushDestroyed();

    FrameTime time_;
    double physicsAccumulator_ = 0;
    Input input_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> live_;
    std::vector<Component*> awaitingFirstFrame_;
    std::vector<Component*> startingNow_;
    int buildDepth_ = 0;
    std::vector<SceneObject*> pendingLife_;
    bool needsFlush_ = false;

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Timer>> spareTimers_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    Component* routineOwner_ = nullptr;
    std::vector<std::uint64_t> running_;

    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;

    std::map<std::string, std::function<void(Runtime&)>, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoading> pendingLoading_;
    int pendingLoadFrames_ = 0;
};

// Conveniences over the current runtime.
inline Runtime& runtime() { return Runtime::current(); }
inline const FrameTime& frameTime() { return Runtime::current().time(); }
inline float deltaTime() { return Runtime::current().deltaTime(); }

}  // namespace engine
