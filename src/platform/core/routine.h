#pragma once
#include "platform/core/coroutine.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a suspended routine waits for. The runtime checks it after each frame's updates (see runtime.h).
struct RoutineWait {
    enum class Kind { nextFrame, scaledSeconds, realSeconds, condition, endOfFrame, child };
    Kind kind = Kind::nextFrame;
    double until = 0;                 // time at which a seconds wait ends
    std::function<bool()> condition;  // condition waits: resume once it returns true
    std::uint64_t child = 0;          // child waits: id of the routine being awaited
};

struct WaitSeconds { float seconds; };
struct WaitRealSeconds { float seconds; };
struct WaitUntil { std::function<bool()> condition; };
struct WaitEndOfFrame {};
struct WaitNextFrame {};

inline WaitSeconds waitSeconds(float s) { return {s}; }
inline WaitRealSeconds waitRealSeconds(float s) { return {s}; }
inline WaitUntil waitUntil(std::function<bool()> c) { return {std::move(c)}; }
// Waits until an asynchronous request (anything with isDone()) has finished.
template <class Request>
WaitUntil waitDone(std::shared_ptr<Request> request) {
    return {[request] { return !request || request->isDone(); }};
}
inline WaitEndOfFrame waitEndOfFrame() { return {}; }
inline WaitNextFrame waitNextFrame() { return {}; }

class Routine;
std::uint64_t startChildRoutine(Routine&& child);  // defined by the runtime
bool routineFinished(std::uint64_t id);

// A waiting routine: a C++20 coroutine run by the runtime on the game thread. A component starts it
// with startRoutine(); co_await one of the waits above, or another Routine to run it to its end first.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        struct Awaiter {
            promise_type* promise;
            RoutineWait wait;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) noexcept { promise->wait = std::move(wait); }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitRealSeconds w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitEndOfFrame);
        Awaiter await_transform(WaitNextFrame);
        Awaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
