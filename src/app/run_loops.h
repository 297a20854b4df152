#pragma once
#include <functional>
#include <vector>

#include "app/app_options.h"

namespace engine {
class Runtime;
}

// In the browser main() returns into the page's frame loop and its stack is reused, so whatever the
// frames use is kept in static storage there; on the desktop it stays an ordinary local.
#ifdef __EMSCRIPTEN__
#define ZORVIK_OUTLIVES_MAIN static
#else
#define ZORVIK_OUTLIVES_MAIN
#endif

// What the program does around each frame: poll outside services first, and ask whether to stop.
struct FrameHooks {
    std::function<void()> beforeFrame;
    std::function<bool()> quit;
};

// How a run went: simulated and wall time, and the time of each frame's game logic and physics in
// microseconds. A windowed run also keeps, per frame, the time from its first draw call to the end
// of its buffer swap and the frames per second its wall-clock interval gives.
struct HeadlessRun {
    long long frames = 0;
    double simSeconds = 0;
    double wallMs = 0;
    std::vector<float> frameMicros;
    std::vector<float> renderMicros;
    std::vector<float> framesPerSecond;
    // Peak memory when the first ten minutes of game time had passed (0 for a shorter run), so a long
    // run shows whether memory stays flat after the game has seen every page once.
    double peakRssMbAt600s = 0;
};

// The most memory this process has held so far, in MB.
double peakRssMb();

// Runs fixed 1/60 s frames as fast as the machine allows until --seconds of game time have passed (or
// the program is asked to stop).
HeadlessRun runHeadless(engine::Runtime& rt, const AppOptions& options, const FrameHooks& hooks);
#ifdef ZORVIK_HAS_DESKTOP
// Fills `run` as it goes; with the autopilot it also waits for the GPU after each swap so the render
// times are whole. Gameplay recordings go into `recordingsFolder`.
int runDesktop(engine::Runtime& rt, const AppOptions& options, const std::string& language, const FrameHooks& hooks,
               const std::string& recordingsFolder, HeadlessRun& run);
#endif
