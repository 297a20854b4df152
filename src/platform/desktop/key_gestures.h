#pragma once
#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Input;

// Turns keys into the touches a player would make, so the keyboard drives the game through the same
// pointer path: an arrow key is a quick swipe of kSwipePixels from the screen centre over three frames
// (down, move halfway, release at the end), space is a double tap at the centre. Gestures queued while
// one plays follow it.
class KeyGestures {
public:
    static constexpr float kSwipePixels = 120;
    static constexpr int kPointerId = 1000;  // apart from finger ids

    void swipe(Vec2 direction, Vec2 screen);
    void doubleTap(Vec2 screen);
    // Queues this frame's events (if any) into the input.
    void feed(Input& input);
    bool busy() const { return !frames_.empty(); }

private:
    struct Event {
        enum Kind { down, move, up } kind;
        Vec2 position;
    };
    std::deque<std::vector<Event>> frames_;
};

}  // namespace engine
