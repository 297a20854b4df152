// What recording costs the game's frame: the real game at 480 × 800 in an offscreen window, played by
// the autopilot, timed in alternating blocks of frames with the recorder paused and recording, in one
// run so both see the same street. Before each paused block the encoder is drained, so work left
// over from recording is never billed to the paused frames.
//   xvfb-run -a -s "-screen 0 480x800x24" env SDL_VIDEODRIVER=x11 build/bench/bench_desktop_recording_frame [blocks]
// Without SDL_VIDEODRIVER it draws offscreen through EGL, where presenting a frame does not wait for
// it to be drawn, so reading it back costs relatively more than in a window.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/scenes/game_scenes.h"
#include "flow/autopilot.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/recording/desktop_recording_service.h"
#include "platform/platform_services.h"
#include "platform/render/render_settings.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/scripted_http_client.h"
#include "state/modules.h"

namespace {

double BlockMillis(engine::DesktopApp& app, engine::ScriptedHttpClient& http, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        http.poll();
        app.runFrame();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int blocks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    constexpr int kBlockFrames = 120;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string folder = (std::filesystem::temp_directory_path() / "zorvik_bench_recordings").string();

    engine::MemoryPreferenceStore store;
    engine::FakeDeviceFacts device;
    engine::ScriptedHttpClient http;
    engine::services().preferences = &store;
    engine::services().device = &device;
    engine::services().http = &http;
    engine::random::seed(7);

    engine::Runtime rt;
    rt.system<engine::RenderSettings>().targetFrameRate = 0;
    content::RegisterGameScenes(rt);
    engine::DesktopOptions options;
    options.fixedFrameTime = 1.0f / 60;
    options.recordingsFolder = folder;
    engine::DesktopApp app(rt, options);
    std::string error;
    if (!app.init(error)) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    auto* recorder = static_cast<engine::DesktopRecordingService*>(app.recordingService());
    engine::services().recorder = recorder;
    engine::SceneObject& bot = rt.create("Autopilot");
    bot.keepAcrossSceneLoads();
    bot.add<Autopilot>();
    rt.loadScene(std::string(content::kLoadingScene));
    for (int i = 0; i < 3600 && Modules::statusGame != StatusGame::play; ++i) BlockMillis(app, http, 1);
    BlockMillis(app, http, 60);  // shaders, glyphs and the first segments warmed up

    if (!recorder->startRecording()) {
        std::fprintf(stderr, "recording is not available\n");
        return 1;
    }
    double off = 0, on = 0;
    for (int b = 0; b < blocks; ++b) {
        recorder->pauseRecording();
        recorder->finishPendingWork();
        off += BlockMillis(app, http, kBlockFrames);
        recorder->resumeRecording();
        on += BlockMillis(app, http, kBlockFrames);
    }
    recorder->stopRecording();
    recorder->finishPendingWork();
    const double frames = static_cast<double>(blocks) * kBlockFrames;
    std::printf("frames per side: %.0f at %dx%d (%s)\n", frames, options.width, options.height, app.glRenderer().c_str());
    std::printf("recording off: %.3f ms/frame\n", off / frames);
    std::printf("recording on:  %.3f ms/frame\n", on / frames);
    std::printf("increase:      %+.1f %%\n", (on / off - 1) * 100);
    std::printf("file: %s\n", recorder->lastRecording().c_str());
    engine::services() = {};
    return 0;
}
