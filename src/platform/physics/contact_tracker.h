#pragma once
// Turns Bullet's contact manifolds into enter/stay/exit notifications per pair of colliders and
// delivers them to the components of both sides. Internal to the physics system.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/contact.h"

class btDispatcher;

namespace engine {

class Collider;
class Component;
class SceneObject;

class ContactTracker {
public:
    // Reads the manifolds after a step and queues what began, went on and ended.
    void collect(btDispatcher& dispatcher);
    // A collider that leaves the world (hidden, disabled, destroyed) ends all its pairs now; the
    // exits wait in the queue for the next delivery.
    void forget(const Collider& c);
    // Calls the hooks for everything queued, including what the hooks themselves queue.
    void deliver();

private:
    struct Side {
        Handle<Collider> collider;
        Collider* raw = nullptr;  // for trigger exits of a destroyed collider: valid until the frame ends
        Handle<SceneObject> target;
        Vec3 velocity;
    };
    struct Pair {
        Side a, b;  // a has the lower address
        bool trigger = false;
        bool fresh = true;
        std::uint64_t order = 0;
        std::uint64_t seenStep = 0;
        std::vector<ContactPoint> points;  // normals point from b towards a
        // Which sides heard the enter, shared by the pair's queued events: a side that never heard
        // it (the other side vanished first) hears no stay or exit either.
        std::shared_ptr<bool[]> entered = std::shared_ptr<bool[]>(new bool[2]{false, false});
    };
    enum class Kind { enter, stay, exit };
    struct Event {
        Kind kind = Kind::stay;
        Pair pair;
    };
    struct Key {
        const Collider* a;
        const Collider* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    void deliverSide(const Event& e, const Side& self, const Side& other, bool flipped, bool& entered);
    // The next free slot of the queue. Slots are kept, with their point lists' memory, once delivered:
    // a pair that keeps touching costs no allocation per step.
    Event& queueEvent(Kind kind, const Pair& pair);
    void clearQueue();

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<Event> queue_;  // queue_[0, queued_) waits for delivery
    std::size_t queued_ = 0;
    // Scratch for delivery, reused every call.
    Event current_;
    Contact contact_;
    std::vector<Handle<Component>> listeners_;
    std::uint64_t step_ = 0;
    std::uint64_t nextOrder_ = 0;
    bool delivering_ = false;
};

}  // namespace engine
