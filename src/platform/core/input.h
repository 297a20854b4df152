#pragma once
#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// Pointer and back-key input as the game reads it each frame. Backends queue raw events; the runtime
// latches them at the start of each frame. A press and release inside one frame are spread over two
// frames so no tap is lost. Positions are window pixels, origin at the bottom left.
class Input {
public:
    struct Pointer {
        int id = 0;
        Vec2 position;
        bool down = false;  // went down this frame
        bool held = false;  // is down now
        bool up = false;    // went up this frame
    };

    // Backend side.
    void queuePointerDown(int id, Vec2 position);
    void queuePointerMove(int id, Vec2 position);
    void queuePointerUp(int id, Vec2 position);
    void queueBackKey();
    // The developer's overlay key (F3 on desktop).
    void queueDebugKey();
    void setScreenSize(Vec2 pixels) { screen_ = pixels; }
    void latchFrame();

    // Game side: the primary pointer is the first one down.
    bool pointerDown() const { return primary().down; }
    bool pointerHeld() const { return primary().held; }
    bool pointerUp() const { return primary().up; }
    Vec2 pointerPosition() const { return primary().position; }
    const std::vector<Pointer>& pointers() const { return pointers_; }
    bool backKeyDown() const { return back_; }
    bool debugKeyDown() const { return debug_; }
    Vec2 screenSize() const { return screen_; }

private:
    struct Event {
        enum Kind { down, move, up, back, debug } kind;
        int id;
        Vec2 position;
    };
    const Pointer& primary() const;
    Pointer* find(int id);
    std::deque<Event> queue_;
    std::vector<Pointer> pointers_;
    bool back_ = false;
    bool debug_ = false;
    Vec2 screen_{480, 800};
};

}  // namespace engine
