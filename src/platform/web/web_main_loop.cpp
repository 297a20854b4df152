#include "platform/web/web_main_loop.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::function<bool()>& current() {
    static std::function<bool()> frame;
    return frame;
}

// Time spent inside the frame callbacks (game, physics, drawing), for the page's frame-cost figure.
double spentMs = 0;
long long frames = 0;

void step() {
    const double start = emscripten_get_now();
    const bool more = current()();
    spentMs += emscripten_get_now() - start;
    ++frames;
    if (!more) {
        emscripten_cancel_main_loop();
        EM_ASM({ Module.zorvikStopped = true; });
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* zorvik_frame_stats() {
    static std::string text;
    text = "{\"frames\":" + std::to_string(frames) + ",\"spentMs\":" + std::to_string(spentMs) + "}";
    return text.c_str();
}

void runBrowserFrames(std::function<bool()> frame) {
    current() = std::move(frame);
    // 0 fps: the browser's requestAnimationFrame paces us; true keeps main's stack alive.
    emscripten_set_main_loop(step, 0, 1);
    std::abort();  // not reached
}

}  // namespace engine
