#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl/texture_cache.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/ui_renderer.h"
#include "platform/services/image_codec.h"
#include "platform/ui/ui_draw_list.h"

struct SDL_Window;

namespace engine {

class Runtime;
class WindowRecorder;

struct DesktopOptions {
    int width = 480;
    int height = 800;
    std::string title = "Zorvik!";
    std::string language = "EN";  // UI language for text shaping and CJK glyph variants
    bool audio = true;
    // OpenGL ES 3.0 instead of desktop GL 3.3 core: what phones and browsers (WebGL2) offer; the
    // shaders then get the ES version line.
    bool embeddedGl = false;
    // Seconds each frame advances the game by; 0 uses the wall clock. Tests set it so what a frame
    // shows never depends on how loaded the machine is.
    float fixedFrameTime = 0;
    // Waits for the GPU after each swap, so lastRenderMicros() holds the whole cost of drawing (a
    // software renderer otherwise finishes a frame during the next one). For measuring only.
    bool measureRender = false;
    // Where gameplay recordings go; empty: this window records nothing (nor does any in the browser).
    std::string recordingsFolder;
};

// The desktop backend: an SDL2 window with an OpenGL 3.3 core context, input, sound and the renderer.
// The caller's loop calls runFrame() once per frame (a browser build calls it from its frame
// callback instead), so nothing here blocks for longer than one frame.
class DesktopApp {
public:
    DesktopApp(Runtime& rt, DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens the window and context and builds the renderers; false with a reason on failure.
    bool init(std::string& error);
    // Input, one runtime frame, drawing, present; false once the window was closed or quit requested.
    bool runFrame();
    void requestQuit() { quit_ = true; }
    // F11: the desktop's full screen and back; the UI scales from its 480 × 800 reference either way.
    void toggleFullscreen();

    // Draws the current state once more and reads it back (rows from the top).
    Image captureFrame();
    bool saveScreenshot(const std::string& path);

    Vec2 drawableSize() const { return drawable_; }
    // Microseconds the last runFrame() spent from its first draw call to the end of its buffer swap.
    double lastRenderMicros() const { return lastRenderMicros_; }
    // Microseconds the last runFrame() spent on input, game frame, drawing and swap (pacing excluded).
    double lastFrameMicros() const { return lastFrameMicros_; }
    void setLanguage(const std::string& code);
    // Valid after a successful init().
    SceneRenderer& sceneRenderer() { return *scene_; }
    UiRenderer& uiRenderer() { return *ui_; }
    // What the last drawn frame asked of GL: the scene, its model views and the UI.
    gl::FrameStats lastFrameStats() const;
    const std::string& glRenderer() const { return glRenderer_; }
    // The window's recorder (with recordingsFolder set), or none. The caller installs it where the
    // game finds it.
    WindowRecorder* recordingService() { return recorder_.get(); }

private:
    // A frame in two steps: prepare() decides what is drawn (UI list, culling) without GL; draw()
    // is the frame's GL work. render() does both, for a frame captured outside the loop.
    void prepare();
    void draw();
    void render();
    void refreshSize();
    void pace();

    Runtime& rt_;
    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoUp_ = false;
    std::unique_ptr<text::FontFetcher> fontFetcher_;  // none where every font is on the device
    // GL objects: released before the context goes.
    std::unique_ptr<gl::TextureCache> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<WindowRecorder> recorder_;
    SdlInput input_;
    Vec2 drawable_;
    const std::vector<UiDrawItem>* uiItems_ = nullptr;  // from prepare(), for draw()
    std::optional<std::size_t> uiCover_;
    std::uint64_t lastCounter_ = 0;
    bool quit_ = false;
    double lastRenderMicros_ = 0;
    double lastFrameMicros_ = 0;
    std::string glRenderer_;
};

}  // namespace engine
