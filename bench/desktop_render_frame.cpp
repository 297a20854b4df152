// What a rendered frame costs on this machine's GL (Mesa llvmpipe here), side by side in one run: a
// bare frame (clear and swap) and the street of a real run played by the autopilot, at a phone's
// 480 × 800 and at 1080 × 1920. The counters give each street frame as a multiple of the bare frame
// of the same size ("x_bare" over means, "x_bare_p50" over medians), measured in this same process,
// and what each frame asked of GL (draws, triangles, program changes, texture binds). The street also
// draws a bare frame (clear and swap) in its own window after each of its frames: "x_paired_p50" is
// the street's median over theirs, which holds still while other work on the machine comes and goes
// between the two benchmarks. Offscreen: SDL_VIDEODRIVER=offscreen; in a real X window
// (whose swap copies each picture to the server): SDL_VIDEODRIVER=x11 under Xvfb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "content/scenes/game_scenes.h"
#include "flow/autopilot.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/gl/gl_api.h"
#include "platform/platform_services.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/scripted_http_client.h"
#include "state/modules.h"
#include "state/save_load_data.h"

namespace {

// Mean and median of the bare frame per width, for the street's multiples.
struct Bare {
    double mean = 0, median = 0;
};
std::map<int, Bare>& BareMicros() {
    static std::map<int, Bare> bare;
    return bare;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

std::unique_ptr<engine::DesktopApp> OpenWindow(engine::Runtime& rt, int w, int h) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::DesktopOptions options;
    options.width = w;
    options.height = h;
    options.audio = false;
    options.fixedFrameTime = 1.0f / 60.0f;
    options.measureRender = true;
    auto app = std::make_unique<engine::DesktopApp>(rt, options);
    std::string error;
    if (!app->init(error)) return nullptr;
    return app;
}

// A bare frame drawn straight into the current window: clear, swap, and wait for GL to finish.
double BareFrameMicros(SDL_Window* window) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    engine::gl::ClearColor(0, 0, 0, 1);
    engine::gl::Clear(engine::gl::COLOR_BUFFER_BIT | engine::gl::DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    engine::gl::Finish();
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The bare frame: one camera that clears the screen, nothing else.
void BM_BareFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    engine::Runtime rt;
    rt.create("Camera").add<engine::Camera>();
    auto app = OpenWindow(rt, w, h);
    if (!app) return state.SkipWithError("no GL context");
    rt.system<engine::RenderSettings>().targetFrameRate = 0;  // no pacing: frames back to back
    for (int i = 0; i < 30; ++i) app->runFrame();  // warm up
    double total = 0;
    std::vector<double> each;
    for (auto _ : state) {
        app->runFrame();
        total += app->lastRenderMicros();
        each.push_back(app->lastRenderMicros());
    }
    Bare& bare = BareMicros()[w];
    bare = {total / static_cast<double>(state.iterations()), Median(each)};
    state.counters["render_us"] = bare.mean;
    state.counters["render_us_p50"] = bare.median;
}

// The street: the real game booted through its loading scene, a run played by the autopilot.
void BM_StreetFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    engine::MemoryPreferenceStore store;
    engine::FakeDeviceFacts device;
    engine::ScriptedHttpClient http;
    SaveLoadData::khoaBiMat.clear();
    engine::services().preferences = &store;
    engine::services().device = &device;
    engine::services().http = &http;
    device.setDeviceId("bench-render");
    device.setSystemLanguage("en");
    engine::random::seed(7);
    {
        engine::Runtime rt;
        content::RegisterGameScenes(rt);
        auto app = OpenWindow(rt, w, h);
        if (!app) return state.SkipWithError("no GL context");
        Modules::LoadDataSave();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        engine::SceneObject& bot = rt.create("Autopilot");
        bot.keepAcrossSceneLoads();
        bot.add<Autopilot>();
        rt.loadScene(std::string(content::kLoadingScene));
        // Boot without drawing, then well into a run so the street ahead is full.
        Modules::statusGame = StatusGame::menu;
        auto running = [&] { return rt.activeScene() == content::kMainGameScene && Modules::statusGame == StatusGame::play; };
        for (int i = 0; i < 60 * 60 && !running(); ++i) rt.frame(1.0f / 60);
        if (!running()) return state.SkipWithError("the autopilot never started a run");
        for (int i = 0; i < 60 * 8; ++i) rt.frame(1.0f / 60);
        rt.system<engine::RenderSettings>().targetFrameRate = 0;
        for (int i = 0; i < 30; ++i) app->runFrame();  // warm up: shaders, glyphs, meshes
        double total = 0;
        std::vector<double> each;
        engine::gl::FrameStats asked;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        std::vector<double> paired;
        for (auto _ : state) {
            http.poll();
            app->runFrame();
            total += app->lastRenderMicros();
            each.push_back(app->lastRenderMicros());
            asked += app->lastFrameStats();
            paired.push_back(BareFrameMicros(window));
        }
        const double frames = static_cast<double>(state.iterations());
        const double street = total / frames;
        const double median = Median(each);
        state.counters["render_us"] = street;
        state.counters["render_us_p50"] = median;
        if (BareMicros().count(w)) {
            state.counters["x_bare"] = street / BareMicros()[w].mean;
            // Medians over medians: steadier when other work on the machine stalls a few frames.
            state.counters["x_bare_p50"] = median / BareMicros()[w].median;
        }
        state.counters["paired_bare_us_p50"] = Median(paired);
        state.counters["x_paired_p50"] = median / Median(paired);
        // Per frame, on average: what the time above was spent on.
        state.counters["draws"] = static_cast<double>(asked.draws) / frames;
        state.counters["triangles"] = static_cast<double>(asked.triangles) / frames;
        state.counters["programs"] = static_cast<double>(asked.programChanges) / frames;
        state.counters["texture_binds"] = static_cast<double>(asked.textureBinds) / frames;
    }
    engine::services() = {};
}

}  // namespace

BENCHMARK(BM_BareFrame)->Args({480, 800})->Args({1080, 1920})->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_StreetFrame)->Args({480, 800})->Args({1080, 1920})->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
