/*
 * Turns queued raw events into one steady pointer and key state per frame. Backends append to
 * queue_; latchFrame clears last frame's edges, then applies events in arrival order and stops
 * where a pointer would change twice.
 */
#include "platform/core/input.h"

#include <algorithm>

namespace engine {

void Input::queuePointerDown(int id, Vec2 p) { queue_.push_back({Event::down, id, p}); }
void Input::queuePointerMove(int id, Vec2 p) { queue_.push_back({Event::move, id, p}); }
void Input::queuePointerUp(int id, Vec2 p) { queue_.push_back({Event::up, id, p}); }
void Input::queueBackKey() { queue_.push_back({Event::back, 0, {}}); }
void Input::queueDebugKey() { queue_.push_back({Event::debug, 0, {}}); }

Input::Pointer* Input::find(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// With no pointer present a default one is returned, so its three flags read false.
const Input::Pointer& Input::primary() const {
    static const Pointer none;
    return pointers_.empty() ? none : pointers_.front();
}

void Input::latchFrame() {
    // Drop pointers released last frame, clear edge flags.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.up; }),
                    pointers_.end());
    for (auto& p : pointers_) p.down = false;
    back_ = false;
    debug_ = false;

    std::vector<int> changed;  // pointers whose state changed this frame: a second change waits
    while (!queue_.empty()) {
        Event e = queue_.front();
        if (e.kind == Event::back || e.kind == Event::debug) {
            (e.kind == Event::back ? back_ : debug_) = true;
            queue_.pop_front();
            continue;
        }
        bool seen = std::find(changed.begin(), changed.end(), e.id) != changed.end();
        // The rest of the queue waits too, which keeps the order. Down and up of pointer 1 queued
        // together give down in this frame, up in the next and removal in the one after.
        if (e.kind != Event::move && seen) break;
        queue_.pop_front();
        Pointer* p = find(e.id);
        if (e.kind == Event::down) {
            if (!p) {
                pointers_.push_back({e.id, e.position, true, true, false});
            } else {
                // A repeated down only moves the pointer and raises no second edge.
                p->position = e.position;
            }
            changed.push_back(e.id);
        } else if (e.kind == Event::move) {
            if (p) p->position = e.position;
        } else if (p) {
            p->position = e.position;
            p->held = false;
            p->up = true;
            changed.push_back(e.id);
        }
    }
}

}  // namespace engine
