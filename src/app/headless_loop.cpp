#include "app/quit_signal.h"
#include "app/run_loops.h"
#include "platform/core/runtime.h"

int runHeadless(engine::Runtime& rt, const AppOptions& options) {
    constexpr float kStep = 1.0f / 60.0f;
    rt.input().setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    while (!quitSignalled()) {
        if (options.seconds && rt.time().realTime >= *options.seconds) break;
        rt.frame(kStep);
    }
    return 0;
}
