/*
 * Runs an SDL window's life and its frame loop. init() builds the window, context, GL pointers and
 * renderers in that order, as each step needs the one before. runFrame() then drains events,
 * advances the runtime, prepares, draws, swaps and sleeps. prepare() leaves a borrowed UI list and
 * a cover index in members that draw() uses up, so the two run as a pair. The drawable size is
 * shared by input, drawing and readback.
 */
#include "platform/desktop/desktop_app.h"

#include <SDL.h>

#include "platform/core/runtime.h"
#include "platform/desktop/audio/sdl_audio_output.h"
#include "platform/audio/audio_mixer.h"
#include "platform/desktop/gl/gl_api.h"
#include "platform/desktop/window_recorder.h"
#include "platform/log.h"
#include "platform/render/render_settings.h"
#include "platform/ui/ui_opaque_cover.h"
#include "platform/ui/ui_system.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_font_fetcher.h"
#endif

namespace engine {

DesktopApp::DesktopApp(Runtime& rt, DesktopOptions options) : rt_(rt), options_(std::move(options)) {}

// Keeps the code in the options too, so a call made before init() still takes effect when the UI
// renderer is built.
void DesktopApp::setLanguage(const std::string& code) {
    options_.language = code;
    if (ui_) ui_->setLanguage(code);
}

// Tears down in reverse order of need: the renderers go before the texture cache they hold a
// reference to, and GL objects before the context. The null and flag checks let it run after an
// init() that stopped halfway.
DesktopApp::~DesktopApp() {
    // The UI system may outlive this backend; it must not keep measuring with our text engine.
    if (auto* ui = rt_.findSystem<UiSystem>()) ui->setTextMeasurer(std::make_shared<EstimatingTextMeasurer>());
    recorder_.reset();  // finishes a running recording while the context still stands
    ui_.reset();
    scene_.reset();
    textures_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On failure, whatever was already created stays in the members for the destructor to release.
bool DesktopApp::init(std::string& error) {
    // The mouse becomes a finger so the touch path is the only pointer path.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    videoUp_ = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options_.embeddedGl ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options_.embeddedGl ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string(options_.embeddedGl ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " context: " + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0);  // pacing is ours (targetFrameRate); vsync is absent on virtual screens
    // load() needs the context made current above. It returns an empty string on success, so a
    // non-zero first character means a name is missing.
    if (const char* missing = gl::load(); *missing) {
        error = std::string("OpenGL entry point missing: ") + missing;
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(gl::GetString(gl::RENDERER));
    const char* version = reinterpret_cast<const char*>(gl::GetString(gl::VERSION));
    glRenderer_ = std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
    logLine("renderer: " + glRenderer_);
    textures_ = std::make_unique<gl::TextureCache>();
    scene_ = std::make_unique<SceneRenderer>(*textures_);
#ifdef __EMSCRIPTEN__
    // The CJK collections stay out of the page's first download; they come from beside the page.
    fontFetcher_ = std::make_unique<BrowserFontFetcher>("fonts");
#endif
    ui_ = std::make_unique<UiRenderer>(*textures_, fontFetcher_.get());
    ui_->setLanguage(options_.language);
    const char* header = options_.embeddedGl ? gl::kEmbeddedShaderHeader : gl::kDesktopShaderHeader;
    if (!scene_->init(header, error) || !ui_->init(header, error)) return false;
    // The lambda reaches the scene renderer through this, so scene_ must exist whenever the UI
    // draws a model view.
    ui_->setModelDrawer([this](const UiDrawItem& item, Vec2 viewport) { scene_->drawModelView(item, viewport); });

    rt_.system<UiSystem>().setTextMeasurer(ui_->measurer());
    if (options_.audio) rt_.system<SdlAudioOutput>();
    refreshSize();
#ifndef __EMSCRIPTEN__  // no video encoder in the browser: the game shows no recording is available
    if (!options_.recordingsFolder.empty()) recorder_ = makeWindowRecorder(rt_.system<AudioMixer>(), options_.recordingsFolder);
#endif
    // Stamped after the slow setup so that the first frame's wall time doesn't include loading.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// Works in pixels, not window units: on a high-DPI screen at scale 2, a 480 × 800 window gives 960
// × 1600.
void DesktopApp::refreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    drawable_ = {static_cast<float>(w), static_cast<float>(h)};
    rt_.input().setScreenSize(drawable_);
}

void DesktopApp::prepare() {
    if (!scene_ || !ui_) return;
    auto* ui = rt_.findSystem<UiSystem>();
    static const std::vector<UiDrawItem> kNoUi;
    // Borrowed, not copied. The static empty list keeps the pointer non-null without a UI system,
    // because draw() takes null to mean that nothing was prepared.
    uiItems_ = ui ? &ui->collectDrawList() : &kNoUi;
    // A page that hides the whole window: the street under it costs nothing.
    uiCover_ = LastOpaqueCover(*uiItems_, drawable_);
    if (!uiCover_) scene_->prepare(rt_, drawable_);
}

// With a cover, the scene is only cleared, matching prepare(), which skipped the scene's
// preparation in that case.
void DesktopApp::draw() {
    if (!scene_ || !ui_ || !uiItems_) return;
    if (uiCover_)
        scene_->clear(rt_, drawable_);
    else
        scene_->render(rt_, drawable_);
    ui_->draw(*uiItems_, drawable_, uiCover_.value_or(0));
    // Dropping the pointer makes a second draw() without a new prepare() do nothing instead of
    // reading an outdated list.
    uiItems_ = nullptr;
}

void DesktopApp::render() {
    prepare();
    draw();
}

// Before init() there are no renderers, and the sum stays at zero.
gl::FrameStats DesktopApp::lastFrameStats() const {
    gl::FrameStats stats;
    if (scene_) stats += scene_->lastFrameStats();
    if (ui_) stats += ui_->lastFrameStats();
    return stats;
}

void DesktopApp::toggleFullscreen() {
    // SDL's desktop full-screen value includes the plain full-screen bit, so this test is true in
    // either mode.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logLine(std::string("fullscreen: ") + SDL_GetError());
    refreshSize();
}

// Sleeps off the rest of the frame's time, counted from the stamp runFrame() took before the game
// frame. A target of zero or less means no limit.
void DesktopApp::pace() {
#ifdef __EMSCRIPTEN__
    return;  // the browser's animation frames pace the loop; waiting here would only spin
#endif
    const int target = rt_.system<RenderSettings>().targetFrameRate;
    if (target <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double wanted = 1.0 / target;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency;
    // The cast drops the fraction: at 60 frames per second with 10 ms spent, 6.67 ms remain and
    // the delay is 6 ms.
    if (spent < wanted) SDL_Delay(static_cast<std::uint32_t>((wanted - spent) * 1000.0));
}

bool DesktopApp::runFrame() {
    if (!window_ || !scene_ || quit_) return false;
    const std::uint64_t frameStart = SDL_GetPerformanceCounter();
    input_.beginFrame(rt_.input());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            refreshSize();
        // Key repeats are ignored, otherwise holding F11 would keep switching back and forth.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) toggleFullscreen();
        UiSystem* ui = rt_.findSystem<UiSystem>();
        // A key taken by a focused text field stops here, so typing doesn't also reach the game's
        // input.
        if (ui && ui->focusedInput() && SdlInput::handleTyping(e, ui->keys())) continue;
        // A quit doesn't break the loop; the remaining events are still drained before the frame
        // is abandoned below.
        if (!input_.handle(e, rt_.input(), drawable_)) quit_ = true;
    }
    if (quit_) return false;
    if (recorder_) recorder_->poll();

    // Measured from stamp to stamp, so the step includes the previous frame's drawing and its
    // sleep in pace().
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const float wall = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                          static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    const float dt = options_.fixedFrameTime > 0 ? options_.fixedFrameTime : wall;
    rt_.frame(dt);
    prepare();
    const std::uint64_t drawStart = SDL_GetPerformanceCounter();
    draw();
    // Must come before the swap, after which the back buffer's contents are undefined.
    if (recorder_) recorder_->afterRender(dt, static_cast<int>(drawable_.x), static_cast<int>(drawable_.y));
    SDL_GL_SwapWindow(window_);
    if (options_.measureRender) gl::Finish();
    const std::uint64_t drawEnd = SDL_GetPerformanceCounter();
    const double microsPerTick = 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
    lastRenderMicros_ = static_cast<double>(drawEnd - drawStart) * microsPerTick;
    lastFrameMicros_ = static_cast<double>(drawEnd - frameStart) * microsPerTick;
    pace();
    // Checked again because requestQuit() may have been called while the game frame ran.
    return !quit_;
}

// Renders into the back buffer and reads it without swapping, so the window doesn't show this
// extra frame. Before init() the image comes back empty.
Image DesktopApp::captureFrame() {
    Image image;
    if (!window_ || !scene_) return image;
    render();
    gl::Finish();
    image.width = static_cast<int>(drawable_.x);
    image.height = static_cast<int>(drawable_.y);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    std::vector<std::uint8_t> raw(image.pixels.size());
    gl::PixelStorei(gl::PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, image.width, image.height, gl::RGBA, gl::UNSIGNED_BYTE, raw.data());
    // GL reads bottom row first; images keep the top row first.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // With 800 rows, output row 0 is copied from GL row 799 and output row 799 from GL row 0.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&raw[static_cast<std::size_t>(image.height - 1 - y) * row], row,
                    &image.pixels[static_cast<std::size_t>(y) * row]);
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the window is opaque
    return image;
}

bool DesktopApp::saveScreenshot(const std::string& path) {
    Image image = captureFrame();
    if (image.empty()) {
        logLine("screenshot: no frame to save");
        return false;
    }
    return writeImageFile(path, image, ImageFormat::png);
}

}  // namespace engine
