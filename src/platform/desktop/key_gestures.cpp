/*
 * Stores each gesture as a run of frames and hands one frame's pointer events to the input per
 * feed() call.
 */
#include "platform/desktop/key_gestures.h"

#include "platform/core/input.h"

namespace engine {

void KeyGestures::swipe(Vec2 direction, Vec2 screen) {
    const Vec2 centre = screen * 0.5f;
    // Half a swipe: direction (1, 0) gives (60, 0), so the pointer moves to 60 and is released at
    // 120 pixels right of centre.
    const Vec2 step = direction * (kSwipePixels * 0.5f);
    frames_.push_back({{Event::down, centre}});
    frames_.push_back({{Event::move, centre + step}});
    frames_.push_back({{Event::move, centre + step * 2}, {Event::up, centre + step * 2}});
}

void KeyGestures::doubleTap(Vec2 screen) {
    const Vec2 centre = screen * 0.5f;
    for (int tap = 0; tap < 2; ++tap) {
        // Down and up lie in separate frames, so a double tap takes four feed() calls.
        frames_.push_back({{Event::down, centre}});
        frames_.push_back({{Event::up, centre}});
    }
}

void KeyGestures::feed(Input& input) {
    if (frames_.empty()) return;
    for (const Event& e : frames_.front()) {
        if (e.kind == Event::down)
            input.queuePointerDown(kPointerId, e.position);
        else if (e.kind == Event::move)
            input.queuePointerMove(kPointerId, e.position);
        else
            input.queuePointerUp(kPointerId, e.position);
    }
    frames_.pop_front();
}

}  // namespace engine
