/*
 * Owns the scene objects, components, timers and routines, and drives them from frame(). New
 * components enter through bringToLife or componentAttached, join live_, get onCreate, and once
 * shown wait in awaitingFirstFrame_ for their first frame. Destroying runs the handlers and marks
 * things dead; flushDestroyed frees the memory at the end of the frame or during a scene switch,
 * so pointers in the lists stay valid while they are walked. Scene requests are likewise only
 * recorded and carried out by applySceneLoad at the end of a frame.
 */
#include "platform/core/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/log.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

// One delayed or repeating call. Cancelling only flags an entry; runTimers later moves it to
// spareTimers_ for reuse.
struct Runtime::Timer {
    Component* owner = nullptr;
    std::shared_ptr<Liveness> life;
    std::string name;
    double due = 0;
    double interval = -1;  // < 0: once
    // When empty, the call goes to the owner's receive() under the timer's name.
    std::function<void()> fn;
    Component::TimeBase base = Component::TimeBase::scaled;
    bool cancelled = false;
};

// Bookkeeping for one started coroutine. The slot owns the handle, which resume(), stopSlot() or
// the runtime's destructor destroys; a finished slot stays listed until resumeRoutines erases it.
struct Runtime::RoutineSlot {
    std::uint64_t id;
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner;
    std::shared_ptr<Liveness> life;
    std::uint64_t suspendedFrame;
    bool finished = false;
};

Runtime::Runtime() {
    assert(!g_current && "only one runtime at a time");
    g_current = this;
}

Runtime::~Runtime() {
    // Tear down like a scene unload so components see onHide/onDestroy, then free everything.
    for (auto* r : std::vector<SceneObject*>(roots_)) destroyNow(*r);
    // Templates without a parent are not in roots_ and need this second pass.
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) destroyNow(*o);
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    timers_.clear();
    // Components are freed before systems so their destructors may still reach them.
    objects_.clear();
    systemOrder_.clear();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::current() {
    assert(g_current && "no runtime");
    return *g_current;
}

bool Runtime::hasCurrent() { return g_current != nullptr; }

// The unique_ptr keeps the returned reference valid when objects_ grows. A template without a
// parent stays out of roots_, which is why find() and findRoot() do not return it.
SceneObject& Runtime::makeObject(std::string name, SceneObject* parent, bool isTemplate) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), isTemplate)));
    SceneObject& obj = *objects_.back();
    if (parent) {
        obj.parent_ = parent;
        parent->children_.push_back(&obj);
    } else if (!isTemplate) {
        roots_.push_back(&obj);
    }
    return obj;
}

// A destroyed parent counts as no parent, so the object becomes a root. Under a template the new
// object is a template too, and components attached to it get no onCreate.
SceneObject& Runtime::create(std::string name, SceneObject* parent) {
    if (parent && parent->destroyed_) parent = nullptr;
    bool isTemplate = parent && parent->template_;
    SceneObject& obj = makeObject(std::move(name), parent, isTemplate);
    obj.refreshShown(parent ? parent->effectiveShown_ : true);
    return obj;
}

SceneObject& Runtime::createTemplate(std::string name) { return makeObject(std::move(name), nullptr, true); }

// Copies depth first without lifecycle calls, recording each original and its copy in ctx for
// repoint(). A tracked handle to something outside the tree finds no mapping and keeps its target.
SceneObject& Runtime::cloneTree(const SceneObject& src, SceneObject* parent, bool asTemplate, CloneContext& ctx) {
    SceneObject& dst = makeObject(src.name_, parent, asTemplate);
    ctx.map(&src, &dst);
    dst.shown_ = src.shown_;
    dst.layer_ = src.layer_;
    dst.localPos_ = src.localPos_;
    dst.localRot_ = src.localRot_;
    dst.localScale_ = src.localScale_;
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> copy = c->clone();
        ctx.map(c.get(), copy.get());
        copy->owner_ = &dst;
        dst.components_.push_back(std::move(copy));
    }
    for (auto* ch : src.children_)
        if (!ch->destroyed_) cloneTree(*ch, &dst, asTemplate, ctx);
    return dst;
}

SceneObject& Runtime::copy(const SceneObject& original, SceneObject* parent) {
    if (parent && parent->destroyed_) parent = nullptr;
    bool asTemplate = parent && parent->template_;
    SceneObject* root;
    {
        // The context ends before bringToLife, so handles copied inside onCreate are not tracked,
        // and repoint() has run by then, so onCreate meets handles into the new tree.
        CloneContext ctx;
        root = &cloneTree(original, parent, asTemplate, ctx);
        ctx.repoint();
    }
    root->name_ = original.name_ + "(Clone)";
    bringToLife(*root);
    return *root;
}

// The inner copy() only queues the tree while hold is open; it comes to life when hold is
// destroyed on return, or later if an outer Build is still open.
SceneObject& Runtime::copy(const SceneObject& original, SceneObject* parent, Vec3 pos, Quat rot) {
    // Place before the copy comes to life so its onCreate already sees the final placement.
    Build hold(*this);
    SceneObject& c = copy(original, parent);
    c.setPosition(pos);
    c.setRotation(rot);
    return c;
}

// Runs onCreate for the whole tree before showing it, so onShow can rely on its neighbours being
// created. Templates are left alone, and inside a Build the root is queued.
void Runtime::bringToLife(SceneObject& root) {
    if (root.template_) return;
    if (buildDepth_ > 0) {
        pendingLife_.push_back(&root);
        return;
    }
    // Every component of the tree was attached without lifecycle calls: register them in tree order.
    std::vector<SceneObject*> stack{&root};
    // Collected up front, because onCreate may add components or children and so change the
    // vectors being walked.
    std::vector<Component*> fresh;
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_)
            if (!c->created_ && !c->destroyed_) fresh.push_back(c.get());
        // Pushing children in reverse makes the stack pop them in order: A with children B and C
        // is visited as A, B, C.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (Component* c : fresh) live_.push_back(c);
    for (Component* c : fresh) {
        if (c->destroyed_) continue;
        c->created_ = true;
        c->onCreate();
    }
    root.refreshShown(root.parent_ ? root.parent_->effectiveShown_ : true);
    for (Component* c : fresh)
        if (!c->destroyed_ && c->isActive() && !c->shownState_) showChanged(*c, true);
}

void Runtime::componentAttached(Component& c) {
    SceneObject& o = *c.owner_;
    if (o.template_) return;
    if (buildDepth_ > 0) {
        // An object is queued once per attached component; bringToLife takes only those without
        // created_, so repeats create nothing twice.
        pendingLife_.push_back(&o);
        return;
    }
    live_.push_back(&c);
    c.created_ = true;
    c.onCreate();
    if (!c.destroyed_ && c.isActive()) showChanged(c, true);
}

Runtime::Build::Build(Runtime& rt) : rt_(rt) { ++rt_.buildDepth_; }

Runtime::Build::~Build() {
    if (--rt_.buildDepth_ > 0) return;
    // Taken out first, since an onCreate may open its own Build and append to pendingLife_.
    auto pending = std::move(rt_.pendingLife_);
    rt_.pendingLife_.clear();
    for (SceneObject* o : pending)
        if (!o->destroyed_) rt_.bringToLife(*o);
}

void Runtime::showChanged(Component& c, bool active) {
    if (c.shownState_ == active) return;
    c.shownState_ = active;
    if (active) {
        // Only active components wait for their first frame, so hidden pools cost nothing per frame.
        if (!c.firstFrameDone_) awaitingFirstFrame_.push_back(&c);
        c.onShow();
    } else {
        // Hiding ends the routines for good, while timers keep running until cancelled or the
        // component is destroyed.
        stopRoutines(c);
        c.onHide();
    }
}

SceneObject* Runtime::findRoot(std::string_view name) const {
    for (auto* r : roots_)
        if (r->name_ == name && !r->destroyed_) return r;
    return nullptr;
}

SceneObject* Runtime::find(std::string_view name) const {
    for (auto* r : roots_) {
        if (r->destroyed_) continue;
        if (r->name_ == name) return r;
        if (auto* d = r->findDescendant(name)) return d;
    }
    return nullptr;
}

// Children go before their parent's components. destroyed_ is set before onDestroy, so schedule()
// and start() refuse the dying owner; markDead() comes after it, so handles to the component still
// resolve inside its own onDestroy.
void Runtime::destroyTree(SceneObject& obj) {
    for (auto* ch : obj.children_) destroyTree(*ch);
    for (auto& c : obj.components_)
        if (!c->destroyed_) {
            c->destroyed_ = true;
            cancelAll(*c);
            stopRoutines(*c);
            if (c->created_) c->onDestroy();
            c->markDead();
        }
    obj.destroyed_ = true;
    obj.markDead();
}

void Runtime::destroyNow(SceneObject& obj) {
    if (obj.destroyed_) return;
    // Hide first so onHide runs for everything that was active, then destroy bottom-up.
    obj.shown_ = false;
    obj.refreshShown(false);
    destroyTree(obj);
    auto& list = obj.parent_ ? obj.parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), &obj), list.end());
    obj.parent_ = nullptr;
    needsFlush_ = true;
}

void Runtime::destroyComponent(Component& c) {
    if (c.destroyed_) return;
    if (c.shownState_) showChanged(c, false);
    c.destroyed_ = true;
    cancelAll(c);
    stopRoutines(c);
    if (c.created_) c.onDestroy();
    c.markDead();
    needsFlush_ = true;
}

// ---- Scenes -------------------------------------------------------------------------------------

void Runtime::registerScene(std::string name, std::function<void(Runtime&)> builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Runtime::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Runtime::loadScene(std::string name) {
    if (!hasScene(name)) {
        logLine("unknown scene " + name);
        return;
    }
    // Nothing is switched here: the request waits for the end of a frame, and a later request
    // replaces it.
    pendingScene_ = std::move(name);
    pendingLoadFrames_ = 0;
}

std::shared_ptr<SceneLoading> Runtime::loadSceneInBackground(std::string name) {
    auto loading = std::make_shared<SceneLoading>();
    loading->name = name;
    if (!hasScene(name)) {
        logLine("unknown scene " + name);
        return loading;
    }
    pendingScene_ = std::move(name);
    pendingLoading_ = loading;
    pendingLoadFrames_ = 1;  // one frame of visible progress before the switch
    return loading;
}

void Runtime::applySceneLoad() {
    if (pendingScene_.empty()) return;
    // A background load requested by a handler in frame 10 reports 0.9 at the end of that frame
    // and switches at the end of frame 11.
    if (pendingLoadFrames_ > 0) {
        --pendingLoadFrames_;
        if (pendingLoading_) pendingLoading_->progress = 0.9f;
        return;
    }
    // Cleared before any handler runs, so a scene requested by onDestroy or by the builder stays
    // pending for a later frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    for (auto* r : std::vector<SceneObject*>(roots_))
        if (!r->kept_) destroyNow(*r);
    for (auto& o : objects_)
        if (o->template_ && !o->parent_ && !o->kept_ && !o->destroyed_) destroyNow(*o);
    for (auto* s : systemOrder_) s->sceneUnloaded();
    flushDestroyed();
    activeScene_ = name;
    {
        // Holds back every onCreate until the builder has finished, and closes before the load is
        // reported as done.
        Build build(*this);
        scenes_[name](*this);
    }
    if (pendingLoading_) {
        pendingLoading_->progress = 1;
        pendingLoading_->done = true;
        pendingLoading_.reset();
    }
}

// ---- Timers -------------------------------------------------------------------------------------

void Runtime::schedule(Component& owner, std::string name, double delay, double interval, std::function<void()> fn,
                       Component::TimeBase base) {
    if (owner.destroyed_) return;
    double now = base == Component::TimeBase::scaled ? time_.time : time_.realTime;
    if (interval >= 0 && interval < 1e-4) interval = 1e-4;  // a zero period would spin
    // Finished timers are kept and reused, so rescheduling during play does not reach the heap.
    std::unique_ptr<Timer> t;
    if (!spareTimers_.empty()) {
        t = std::move(spareTimers_.back());
        spareTimers_.pop_back();
    } else {
        t = std::make_unique<Timer>();
    }
    t->owner = &owner;
    t->life = owner.liveness();
    t->name = std::move(name);
    t->due = now + std::max(0.0, delay);
    t->interval = interval;
    t->fn = std::move(fn);
    t->base = base;
    t->cancelled = false;
    timers_.push_back(std::move(t));
}

// Flags instead of erasing, because a timer's own call may get here while runTimers walks the
// list.
void Runtime::cancel(const Component& owner, std::string_view name) {
    for (auto& t : timers_)
        if (t->owner == &owner && t->name == name) t->cancelled = true;
}

void Runtime::cancelAll(const Component& owner) {
    for (auto& t : timers_)
        if (t->owner == &owner) t->cancelled = true;
}

bool Runtime::pending(const Component& owner, std::string_view name) const {
    for (auto& t : timers_)
        if (t->owner == &owner && t->name == name && !t->cancelled && t->life->alive) return true;
    return false;
}

void Runtime::runTimers() {
    // Timers added by the calls lie beyond count and wait for the next run, so a call that
    // reschedules itself with no delay cannot loop here.
    std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count && i < timers_.size(); ++i) {
        Timer* t = timers_[i].get();
        if (t->cancelled || !t->life->alive) {
            t->cancelled = true;
            continue;
        }
        double now = t->base == Component::TimeBase::scaled ? time_.time : time_.realTime;
        if (now + 1e-5 < t->due) continue;
        if (t->interval < 0) {
            t->cancelled = true;
        } else {
            // Counting from due rather than now keeps the rhythm: with interval 0.5, a call due at
            // 2.0 and made at 2.1 comes next at 2.5. Made at 10 instead, 2.5 lies below 9.5, so
            // due becomes 10.
            t->due += t->interval;
            if (t->due < now - t->interval) t->due = now;  // no burst of catch-up calls after a stall
        }
        // Copy: the call may schedule timers and reallocate the list.
        auto fn = t->fn;
        Component* owner = t->owner;
        std::string name = t->name;
        if (fn) {
            fn();
        } else {
            owner->receive(name, {});
        }
    }
    // Moves the live timers forward in their order and the flagged ones behind them: A, x, B
    // becomes A, B, x with kept 2. The tail then goes to spareTimers_.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i]->cancelled) {
            if (kept != i) std::swap(timers_[kept], timers_[i]);
            ++kept;
            continue;
        }
        timers_[i]->fn = nullptr;  // drop what the call captured now, not when the slot is reused
        timers_[i]->life.reset();
    }
    for (std::size_t i = kept; i < timers_.size(); ++i) spareTimers_.push_back(std::move(timers_[i]));
    timers_.resize(kept);
}

// ---- Routines -----------------------------------------------------------------------------------

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    // The deadline is fixed when co_await is reached: at scaled time 3, a wait of 2 seconds ends
    // at 5.
    RoutineWait wait{RoutineWait::Kind::scaledSeconds, Runtime::current().time().time + w.seconds, {}, 0};
    return {this, std::move(wait)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    RoutineWait wait{RoutineWait::Kind::realSeconds, Runtime::current().time().realTime + w.seconds, {}, 0};
    return {this, std::move(wait)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    bool ready = !w.condition || w.condition();
    return {this, RoutineWait{RoutineWait::Kind::condition, 0, std::move(w.condition), 0}, ready};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
    return {this, RoutineWait{RoutineWait::Kind::endOfFrame, 0, {}, 0}};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitNextFrame) {
    return {this, RoutineWait{RoutineWait::Kind::nextFrame, 0, {}, 0}};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& child) {
    // The child runs up to its first wait right here; if it ends there, the parent does not
    // suspend at all.
    std::uint64_t id = Runtime::current().startChild(std::move(child));
    bool ready = Runtime::current().routineFinished(id);
    return {this, RoutineWait{RoutineWait::Kind::child, 0, {}, id}, ready};
}

// Takes over the coroutine. With an empty routine or a destroyed owner it frees what it was given
// and returns 0. The returned id may belong to a routine that has already finished.
std::uint64_t Runtime::start(Component& owner, Routine routine) {
    auto handle = routine.release();
    if (!handle || owner.destroyed_) {
        if (handle) handle.destroy();
        return 0;
    }
    auto slot = std::make_unique<RoutineSlot>(
        RoutineSlot{nextRoutineId_++, handle, &owner, owner.liveness(), time_.frameCount});
    RoutineSlot& ref = *slot;
    routines_.push_back(std::move(slot));
    std::uint64_t id = ref.id;
    // Runs at once up to its first wait, like a plain call.
    RoutineSlot* s = routines_.back().get();
    resume(*s);
    return id;
}

// The child belongs to the component whose routine is running, so hiding that component stops
// both. Outside a running routine the child is discarded and the result is 0.
std::uint64_t Runtime::startChild(Routine routine) {
    Component* owner = routineOwner_;
    if (!owner) {
        auto h = routine.release();
        if (h) h.destroy();
        return 0;
    }
    return start(*owner, std::move(routine));
}

// Runs the routine to its next wait or its end and returns whether it is finished. Calls nest when
// a routine awaits another, so the previous owner is put back and running_ acts as a stack.
bool Runtime::resume(RoutineSlot& slot) {
    Component* previous = routineOwner_;
    routineOwner_ = slot.owner;
    std::uint64_t id = slot.id;
    auto handle = slot.handle;
    running_.push_back(id);
    handle.resume();
    running_.pop_back();
    routineOwner_ = previous;
    // Slots may have been added while it ran; look it up again.
    for (auto& s : routines_)
        if (s->id == id) {
            s->suspendedFrame = time_.frameCount;
            // Finished, or stopped while it was running (its frame could not be freed then).
            if (handle.done() || s->finished) {
                s->finished = true;
                handle.destroy();
                s->handle = {};
            }
            return s->finished;
        }
    return true;
}

bool Runtime::routineFinished(std::uint64_t id) const {
    for (auto& s : routines_)
        if (s->id == id) return s->finished;
    // Finished slots get erased, so an id that is not found counts as finished.
    return true;
}

std::uint64_t startChildRoutine(Routine&& child) { return Runtime::current().startChild(std::move(child)); }
bool routineFinished(std::uint64_t id) { return Runtime::current().routineFinished(id); }

void Runtime::stopSlot(RoutineSlot& s) {
    if (s.finished) return;
    s.finished = true;
    // A routine that is running now stops at its next wait; resume() frees it then.
    if (std::find(running_.begin(), running_.end(), s.id) != running_.end()) return;
    if (s.handle) s.handle.destroy();
    s.handle = {};
}

void Runtime::stopRoutine(std::uint64_t id) {
    for (auto& s : routines_)
        if (s->id == id) stopSlot(*s);
}

void Runtime::stopRoutines(const Component& owner) {
    for (auto& s : routines_)
        if (s->owner == &owner) stopSlot(*s);
}

// Called twice a frame: once for all waits except end-of-frame ones, once for those alone.
// Routines started during a pass lie beyond count and are not visited in it.
void Runtime::resumeRoutines(bool endOfFrame) {
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineSlot* s = routines_[i].get();
        if (s->finished) continue;
        if (!s->life->alive) {
            stopRoutine(s->id);
            continue;
        }
        const RoutineWait& w = s->handle.promise().wait;
        bool ready = false;
        if (endOfFrame) {
            ready = w.kind == RoutineWait::Kind::endOfFrame;
        } else if (w.kind != RoutineWait::Kind::endOfFrame && s->suspendedFrame < time_.frameCount) {
            // Reached only by routines suspended in an earlier frame: a nextFrame wait begun in
            // frame 7 resumes in frame 8.
            switch (w.kind) {
                case RoutineWait::Kind::nextFrame: ready = true; break;
                case RoutineWait::Kind::scaledSeconds: ready = time_.time + 1e-5 >= w.until; break;
                case RoutineWait::Kind::realSeconds: ready = time_.realTime + 1e-5 >= w.until; break;
                case RoutineWait::Kind::condition: ready = !w.condition || w.condition(); break;
                // A child's slot lies behind its parent's, so a child ending in this pass is
                // noticed a frame later, when its erased slot counts as finished.
                case RoutineWait::Kind::child: ready = routineFinished(w.child); break;
                case RoutineWait::Kind::endOfFrame: break;
            }
        }
        if (ready) resume(*s);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->finished; }),
                    routines_.end());
}

// ---- Frame --------------------------------------------------------------------------------------

void Runtime::frame(float realSeconds) {
    input_.latchFrame();
    FrameTime& t = time_;
    realSeconds = std::max(0.0f, realSeconds);
    t.realDelta = realSeconds;
    t.realTime += realSeconds;
    // Only scaled time is cut: a frame of 1 second with maxDelta 1/3 and scale 0.5 advances
    // realTime by 1 and time by about 0.167.
    t.delta = std::min(realSeconds, t.maxDelta) * t.scale;
    t.time += t.delta;
    // Moves a fifth of the way to the new value: 0.02 followed by a 0.07 frame gives 0.03.
    t.smoothDelta = t.frameCount == 0 ? realSeconds : t.smoothDelta + (realSeconds - t.smoothDelta) * 0.2f;
    ++t.frameCount;

    // 2. First frame.
    if (!awaitingFirstFrame_.empty()) {
        startingNow_.swap(awaitingFirstFrame_);  // keeps both buffers: no allocation per frame
        for (Component* c : startingNow_) {
            // Hidden again since it was listed: it is listed anew when shown.
            if (c->destroyed_ || c->firstFrameDone_ || !c->isActive()) continue;
            // Set before the call: hiding and showing before the first frame lists a component
            // twice, and this flag makes the second entry a skip.
            c->firstFrameDone_ = true;
            c->onFirstFrame();
        }
        startingNow_.clear();
    }

    // 3. Physics steps.
    physicsAccumulator_ += t.delta;
    int steps = 0;
    const int maxSteps = static_cast<int>(std::ceil(t.maxDelta / t.fixedDelta)) + 1;
    // A delta of 0.05 with a step of 0.02 gives two steps and leaves 0.01 for the next frame.
    while (physicsAccumulator_ + 1e-7 >= t.fixedDelta && steps < maxSteps) {
        physicsAccumulator_ -= t.fixedDelta;
        ++steps;
        t.inPhysicsStep = true;
        t.fixedTime += t.fixedDelta;
        // live_ may grow during the calls, so the walk uses indices and a length taken beforehand;
        // newcomers wait for their first frame.
        std::size_t n = live_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = live_[i];
            if (c && c->firstFrameDone_ && c->isActive()) c->onPhysicsStep();
        }
        for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->physicsStep(t.fixedDelta);
        t.inPhysicsStep = false;
    }
    // At the cap the backlog is dropped, so slow steps do not pile up over frames.
    if (steps == maxSteps) physicsAccumulator_ = 0;

    // 4. Frame updates.
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->firstFrameDone_ && c->isActive()) c->onFrame();
    }

    // 5. Delayed calls and routines.
    runTimers();
    resumeRoutines(false);

    // 6. Systems.
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->frameUpdate(t.delta);

    // 7. After-frame updates.
    n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->firstFrameDone_ && c->isActive()) c->onAfterFrame();
    }

    // 8. End of frame.
    resumeRoutines(true);
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->endOfFrame();

    // 9. Scene switch and cleanup.
    applySceneLoad();
    flushDestroyed();
}

void Runtime::flushDestroyed() {
    if (!needsFlush_) return;
    needsFlush_ = false;
    // The pointer lists are filtered first, since the test reads destroyed_ from components that
    // are freed just below.
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](Component* c) { return c->destroyed_; }), live_.end());
    awaitingFirstFrame_.erase(std::remove_if(awaitingFirstFrame_.begin(), awaitingFirstFrame_.end(),
                                             [](Component* c) { return c->destroyed_; }),
                              awaitingFirstFrame_.end());
    for (auto& o : objects_) {
        auto& comps = o->components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroyed_; }),
                    comps.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                   objects_.end());
}

}  // namespace engine
