#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"

namespace engine {

std::size_t ContactTracker::KeyHash::operator()(const Key& k) const noexcept {
    auto a = reinterpret_cast<std::uintptr_t>(k.a), b = reinterpret_cast<std::uintptr_t>(k.b);
    return std::hash<std::uintptr_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
}

namespace {
Vec3 velocityOf(const PhysicsBody& body) { return body.stepVelocity; }
}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher) {
    ++step_;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        if (n == 0) continue;
        auto* ea = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
        auto* eb = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
        if (!ea || !eb) continue;
        bool trigger = ea->isTrigger() || eb->isTrigger();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* ca = ea->colliderAt(pt.m_index0);
            Collider* cb = eb->colliderAt(pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            bool swap = cb < ca;
            Key key = swap ? Key{cb, ca} : Key{ca, cb};
            auto [it, inserted] = pairs_.try_emplace(key);
            Pair& p = it->second;
            if (inserted) p.order = nextOrder_++;
            if (p.seenStep != step_) {
                p.seenStep = step_;
                p.trigger = trigger;
                p.points.clear();
                PhysicsBody* first = swap ? eb : ea;
                PhysicsBody* second = swap ? ea : eb;
                p.a = {Handle<Collider>(const_cast<Collider*>(key.a)), const_cast<Collider*>(key.a),
                       Handle<SceneObject>(first->deliveryObject()), velocityOf(*first)};
                p.b = {Handle<Collider>(const_cast<Collider*>(key.b)), const_cast<Collider*>(key.b),
                       Handle<SceneObject>(second->deliveryObject()), velocityOf(*second)};
            }
            if (trigger) continue;
            Vec3 normal = fromBt(pt.m_normalWorldOnB);  // Bullet: from body1 towards body0
            if (swap) normal = -normal;
            Vec3 at = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
            p.points.push_back({at, normal, pt.getDistance()});
        }
    }

    const std::size_t firstOfStep = queued_;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.seenStep != step_) {
            p.points.clear();
            queueEvent(Kind::exit, p);
            it = pairs_.erase(it);
            continue;
        }
        if (p.fresh) {
            p.fresh = false;
            queueEvent(Kind::enter, p);
        } else if (!p.trigger) {
            queueEvent(Kind::stay, p);
        }
        ++it;
    }
    // Pairs live in a hash map; the order they began in keeps delivery independent of addresses.
    // Swapping events swaps their point lists, so sorting allocates nothing either.
    std::sort(queue_.begin() + static_cast<std::ptrdiff_t>(firstOfStep),
              queue_.begin() + static_cast<std::ptrdiff_t>(queued_),
              [](const Event& x, const Event& y) { return x.pair.order < y.pair.order; });
}

ContactTracker::Event& ContactTracker::queueEvent(Kind kind, const Pair& pair) {
    if (queued_ == queue_.size()) queue_.emplace_back();
    Event& e = queue_[queued_++];
    e.kind = kind;
    e.pair = pair;  // copy-assignment keeps the slot's point memory when it is large enough
    return e;
}

namespace {
// Lets go of what a delivered pair points at; its point list keeps its memory for the next step.
template <class P>
void release(P& p) {
    p.a = {};
    p.b = {};
    p.points.clear();
    p.entered.reset();
}
}  // namespace

void ContactTracker::clearQueue() {
    for (std::size_t i = 0; i < queued_; ++i) release(queue_[i].pair);
    queued_ = 0;
    release(current_.pair);
    listeners_.clear();
    contact_.collider = {};
    contact_.otherCollider = {};
    contact_.otherObject = {};
    contact_.points.clear();
}

void ContactTracker::forget(const Collider& c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a == &c || it->first.b == &c) {
            it->second.points.clear();
            queueEvent(Kind::exit, it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactTracker::deliver() {
    if (delivering_) return;  // the running delivery picks up what its hooks queue
    delivering_ = true;
    for (std::size_t i = 0; i < queued_; ++i) {
        // Copied into reused scratch: hooks may queue more events and move the queue.
        current_ = queue_[i];
        Event& e = current_;
        if (e.kind != Kind::exit) {
            // A side that went away since the event was queued gets its exit instead.
            Collider* a = e.pair.a.collider.get();
            Collider* b = e.pair.b.collider.get();
            if (!a || !b || !a->isActive() || !b->isActive()) continue;
        }
        deliverSide(e, e.pair.a, e.pair.b, false, e.pair.entered[0]);
        deliverSide(e, e.pair.b, e.pair.a, true, e.pair.entered[1]);
    }
    clearQueue();
    delivering_ = false;
}

void ContactTracker::deliverSide(const Event& e, const Side& self, const Side& other, bool flipped,
                                 bool& entered) {
    SceneObject* target = self.target.get();
    if (!target) return;
    if (e.kind == Kind::enter) {
        if (!other.collider) return;  // gone while the other side heard the enter
        entered = true;
    } else if (!entered) {
        return;
    }
    // Snapshot the components: hooks may add or destroy some. Both scratch lists are free again when
    // this returns, since hooks cannot start another delivery.
    std::vector<Handle<Component>>& listeners = listeners_;
    listeners.clear();
    for (const auto& c : target->components()) listeners.emplace_back(c.get());

    Contact& contact = contact_;
    contact.collider = {};
    contact.otherCollider = {};
    contact.otherObject = {};
    contact.relativeVelocity = {};
    contact.points.clear();
    if (!e.pair.trigger) {
        contact.collider = self.collider;
        contact.otherCollider = other.collider;
        contact.otherObject = other.target;
        contact.relativeVelocity = self.velocity - other.velocity;
        contact.points = e.pair.points;
        if (flipped)
            for (auto& p : contact.points) p.normal = -p.normal;
    }
    for (auto& h : listeners) {
        Component* c = h.get();
        if (!c || !c->isActive()) continue;
        if (e.pair.trigger) {
            // A destroyed collider stays in memory until the end of the frame, which is when the
            // queue is emptied at the latest.
            Collider* o = other.collider.get() ? other.collider.get() : other.raw;
            if (!o) continue;
            if (e.kind == Kind::enter) c->onTriggerEnter(*o);
            else if (e.kind == Kind::exit) c->onTriggerExit(*o);
        } else {
            switch (e.kind) {
                case Kind::enter: c->onContactEnter(contact); break;
                case Kind::stay: c->onContactStay(contact); break;
                case Kind::exit: c->onContactExit(contact); break;
            }
        }
        if (e.kind != Kind::exit && !other.collider) break;
    }
}

}  // namespace engine
