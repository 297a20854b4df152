#ifdef ZORVIK_HAS_DESKTOP
#include <iostream>

#include "app/quit_signal.h"
#include "app/run_loops.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_app.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_main_loop.h"
#endif

int runDesktop(engine::Runtime& rt, const AppOptions& options, const std::string& language, const FrameHooks& hooks) {
    engine::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.language = language;
#ifdef __EMSCRIPTEN__
    desktop.embeddedGl = true;  // WebGL2 is OpenGL ES 3.0
#endif
    ZORVIK_OUTLIVES_MAIN engine::DesktopApp app(rt, desktop);
    std::string error;
    if (!app.init(error)) {
        std::cerr << "zorvik: cannot start the window: " << error << "\n";
        return 1;
    }
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one call per animation frame.
    engine::runBrowserFrames([&] {
        if (hooks.beforeFrame) hooks.beforeFrame();
        return app.runFrame();
    });
#endif
    while (!quitSignalled() && !(hooks.quit && hooks.quit())) {
        if (options.seconds && rt.time().realTime >= *options.seconds) break;
        if (hooks.beforeFrame) hooks.beforeFrame();
        if (!app.runFrame()) break;
    }
    if (!options.screenshot.empty() && !app.saveScreenshot(options.screenshot)) {
        std::cerr << "zorvik: could not write the screenshot " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}
#endif
