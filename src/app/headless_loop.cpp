#include <chrono>
#include <thread>

#include <sys/resource.h>

#include "app/quit_signal.h"
#include "app/run_loops.h"
#include "platform/core/runtime.h"

HeadlessRun runHeadless(engine::Runtime& rt, const AppOptions& options, const FrameHooks& hooks) {
    using Clock = std::chrono::steady_clock;
    constexpr float kStep = 1.0f / 60.0f;
    HeadlessRun run;
    rt.input().setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    if (options.seconds) run.frameMicros.reserve(static_cast<std::size_t>(*options.seconds * 60) + 16);
    const auto start = Clock::now();
    // A race meets another process on the network, whose events come in wall time: both players run
    // at the same fixed pace (four times real time) instead of as fast as each machine allows.
    constexpr double kRacePace = 4.0;
    const auto raceFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStep / kRacePace));
    auto nextFrame = start;
    while (!quitSignalled() && !(hooks.quit && hooks.quit())) {
        if (options.seconds && rt.time().realTime >= *options.seconds) break;
        if (options.race) {
            nextFrame += raceFrame;
            std::this_thread::sleep_until(nextFrame);
        }
        if (hooks.beforeFrame) hooks.beforeFrame();
        const auto frameStart = Clock::now();
        rt.frame(kStep);
        run.frameMicros.push_back(std::chrono::duration<float, std::micro>(Clock::now() - frameStart).count());
        ++run.frames;
        if (run.peakRssMbAt600s == 0 && rt.time().realTime >= 600) run.peakRssMbAt600s = peakRssMb();
    }
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.simSeconds = rt.time().realTime;
    return run;
}

double peakRssMb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}
