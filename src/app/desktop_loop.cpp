/*
 * Opens a window for the game and runs its frames until a quit signal, the quit hook, the time
 * limit or the app itself ends them. Each pass calls the before-frame hook, lets the app run one
 * frame, then adds that frame's timings to the caller's run record. The window's picture and its
 * recorder are lent to the global platform services while the window exists, and both are
 * withdrawn before the window is destroyed.
 */
#ifdef ZORVIK_HAS_DESKTOP
#include <chrono>
#include <iostream>

#include "app/quit_signal.h"
#include "app/run_loops.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/window_recorder.h"
#include "platform/platform_services.h"
#include "platform/services/screen_capture.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_main_loop.h"
#endif

namespace {

// The window's picture for the game (the race's live view).
class WindowCapture final : public engine::ScreenCapture {
public:
    explicit WindowCapture(engine::DesktopApp& app) : app_(app) {}
    engine::Image capture() override { return app_.captureFrame(); }

private:
    engine::DesktopApp& app_;
};

}  // namespace

int runDesktop(engine::Runtime& rt, const AppOptions& options, const std::string& language, const FrameHooks& hooks,
               const std::string& recordingsFolder, HeadlessRun& run) {
    using Clock = std::chrono::steady_clock;
    engine::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.language = language;
    // Render timing is wanted for the autopilot's report, so an ordinary run leaves it off.
    desktop.measureRender = options.autopilot;
    desktop.recordingsFolder = recordingsFolder;
#ifdef __EMSCRIPTEN__
    desktop.embeddedGl = true;  // WebGL2 is OpenGL ES 3.0
#endif
    ZORVIK_OUTLIVES_MAIN engine::DesktopApp app(rt, desktop);
    std::string error;
    if (!app.init(error)) {
        std::cerr << "zorvik: cannot start the window: " << error << "\n";
        return 1;
    }
    ZORVIK_OUTLIVES_MAIN WindowCapture capture(app);
    engine::services().screen = &capture;
    // The game finds the recorder among the platform services; it goes with the window.
    struct InstallRecorder {
        explicit InstallRecorder(engine::RecordingService* r) { engine::services().recorder = r; }
        ~InstallRecorder() { engine::services().recorder = nullptr; }
    };
    // Declared after the window, so it is destroyed first and the recorder pointer is cleared
    // while the window is still alive.
    ZORVIK_OUTLIVES_MAIN InstallRecorder install(app.recordingService());
    const auto start = Clock::now();
    auto last = start;
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one call per animation frame.
    engine::runBrowserFrames([&] {
        if (hooks.beforeFrame) hooks.beforeFrame();
        return app.runFrame();
    });
#endif
    while (!quitSignalled() && !(hooks.quit && hooks.quit())) {
        // Tested before the frame, so the run ends with the first frame that reaches the limit.
        if (options.seconds && rt.time().realTime >= *options.seconds) break;
        if (hooks.beforeFrame) hooks.beforeFrame();
        if (!app.runFrame()) break;
        const auto now = Clock::now();
        const float interval = std::chrono::duration<float>(now - last).count();
        last = now;
        run.frameMicros.push_back(static_cast<float>(app.lastFrameMicros()));
        run.renderMicros.push_back(static_cast<float>(app.lastRenderMicros()));
        // A zero interval has no rate and is skipped, so this list can be shorter than
        // frameMicros; 0.02 s gives 50 frames per second.
        if (interval > 0) run.framesPerSecond.push_back(1.0f / interval);
        ++run.frames;
    }
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.simSeconds = rt.time().realTime;
    // The capture is a local of this function, so the global pointer must not outlast it.
    engine::services().screen = nullptr;
    if (!options.screenshot.empty() && !app.saveScreenshot(options.screenshot)) {
        std::cerr << "zorvik: could not write the screenshot " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}
#endif
