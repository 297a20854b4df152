// What one layer of pixels costs on this machine's GL (Mesa llvmpipe here): frames of a clear, N
// window-filling quads and a swap, through the world shaders the street uses. "layer_us" is the
// cost of each quad beyond the clear, the unit for reading the street's overdraw; depth-rejected
// layers show what early depth testing saves. Offscreen: SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/runtime.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/gl/gl_api.h"
#include "platform/desktop/gl/shader_program.h"
#include "platform/desktop/gl/shaders.h"

namespace {

using namespace engine::gl;

// The values 0, 1 and 2 are passed as the benchmark's fourth argument and cast back, so this order
// fixes what the number in a run's name means.
enum Mode { kPlain, kHidden, kTexturedBlended };

// args: width, height, quads, mode
void BM_FillLayers(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int quads = static_cast<int>(state.range(2));
    const auto mode = static_cast<Mode>(state.range(3));
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Runtime rt;
    engine::DesktopOptions options;
    options.width = w;
    options.height = h;
    options.audio = false;
    engine::DesktopApp app(rt, options);
    std::string error;
    if (!app.init(error)) return state.SkipWithError(error.c_str());

    ShaderProgram program;
    std::string header = kDesktopShaderHeader;
    if (mode == kTexturedBlended) header += engine::gl::shaders::kTexturedDefine;
    if (!program.build(header, shaders::kWorldVertex, shaders::kWorldFragment))
        return state.SkipWithError(program.error().c_str());
    // One quad over the whole clip space, position, normal, colour, uv as the mesh cache lays them out.
    const float v[] = {-1, -1, 0.5f, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, -1, 0.5f, 0, 0, 1, 1, 1, 1, 1, 1, 0,
                       1,  1,  0.5f, 0, 0, 1, 1, 1, 1, 1, 1, 1, -1, 1, 0.5f, 0, 0, 1, 1, 1, 1, 1, 0, 1};
    const unsigned idx[] = {0, 1, 2, 0, 2, 3};
    GLuint vao = 0, vbo = 0, ibo = 0, texture = 0;
    GenVertexArrays(1, &vao);
    GenBuffers(1, &vbo);
    GenBuffers(1, &ibo);
    BindVertexArray(vao);
    BindBuffer(ARRAY_BUFFER, vbo);
    BufferData(ARRAY_BUFFER, sizeof v, v, STATIC_DRAW);
    BindBuffer(ELEMENT_ARRAY_BUFFER, ibo);
    BufferData(ELEMENT_ARRAY_BUFFER, sizeof idx, idx, STATIC_DRAW);
    // Floats per attribute and where each starts within a 12-float vertex: uv, for example, begins
    // 10 floats in, at byte 40 of 48.
    const int sizes[] = {3, 3, 4, 2}, offsets[] = {0, 3, 6, 10};
    for (GLuint a = 0; a < 4; ++a) {
        EnableVertexAttribArray(a);
        VertexAttribPointer(a, sizes[a], FLOAT, 0, 12 * sizeof(float),
                            reinterpret_cast<const void*>(static_cast<std::size_t>(offsets[a]) * sizeof(float)));
    }
    const std::uint8_t texel[4] = {200, 180, 160, 128};
    GenTextures(1, &texture);
    BindTexture(TEXTURE_2D, texture);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    TexParameteri(TEXTURE_2D, TEXTURE_MIN_FILTER, static_cast<GLint>(LINEAR));
    TexParameteri(TEXTURE_2D, TEXTURE_MAG_FILTER, static_cast<GLint>(LINEAR));
    TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), 1, 1, 0, RGBA, UNSIGNED_BYTE, texel);

    program.use();
    program.set("uModel", engine::Mat4{});
    program.set("uView", engine::Mat4{});
    program.set("uProjection", engine::Mat4{});
    program.set("uColor", engine::Color{0.6f, 0.5f, 0.4f, 1});
    program.set("uUnlit", 0.0f);
    program.set("uAmbient", engine::Vec3{0.5f, 0.5f, 0.5f});
    program.set("uLightDir", engine::Vec3{0, 0, 1});
    program.set("uLightColor", engine::Vec3{0.6f, 0.6f, 0.6f});
    program.set("uInvScaleSq", engine::Vec3::one());
    program.set("uFogOn", 1.0f);
    program.set("uFogRange", engine::Vec2{0, 2});
    program.set("uTexture", 0);
    Disable(CULL_FACE);
    Enable(DEPTH_TEST);
    // All quads lie at one depth: LEQUAL lets an equal depth through, so each layer is shaded,
    // while LESS does not. With 8 quads the hidden mode shades 1 and drops 7; with 1 quad it draws
    // the same as plain.
    DepthFunc(mode == kHidden ? LESS : LEQUAL);  // hidden: every quad after the first fails the test
    if (mode == kTexturedBlended) {
        Enable(BLEND);
        // Colour mixes by source alpha, while alpha itself adds up as coverage: over the opaque
        // clear, a + 1 × (1 - a) stays 1.
        BlendFuncSeparate(SRC_ALPHA, ONE_MINUS_SRC_ALPHA, ONE, ONE_MINUS_SRC_ALPHA);
    }
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    auto frame = [&](int n) {
        // A clear writes depth only while the depth mask is on. Depth left from the last frame
        // would make LESS drop the first quad too.
        DepthMask(1);
        ClearColor(0.4f, 0.7f, 1, 1);
        Clear(COLOR_BUFFER_BIT | DEPTH_BUFFER_BIT);
        for (int q = 0; q < n; ++q) DrawElements(TRIANGLES, 6, UNSIGNED_INT, nullptr);
        SDL_GL_SwapWindow(window);
        // Waits until GL has drawn everything, so the cost falls inside this frame's timing and
        // not in the next one's.
        Finish();
    };
    auto micros = [](std::uint64_t from) {
        return static_cast<double>(SDL_GetPerformanceCounter() - from) * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
    };
    for (int i = 0; i < 10; ++i) frame(quads);
    double bare = 0, layered = 0;
    for (auto _ : state) {
        // Both kinds of frame are timed in each iteration, so slow drift on the machine falls on
        // both alike. The time the benchmark itself reports covers the pair; the counters tell
        // them apart.
        std::uint64_t t = SDL_GetPerformanceCounter();
        frame(0);
        bare += micros(t);
        t = SDL_GetPerformanceCounter();
        frame(quads);
        layered += micros(t);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bare / n;
    state.counters["frame_us"] = layered / n;
    // With a bare mean of 500 µs and 2100 µs for 8 quads, a layer costs 1600 / 8 = 200 µs. Noise
    // can push a very cheap layer below zero.
    state.counters["layer_us"] = (layered - bare) / n / quads;
    DeleteTextures(1, &texture);
    DeleteBuffers(1, &vbo);
    DeleteBuffers(1, &ibo);
    DeleteVertexArrays(1, &vao);
}

}  // namespace

// Each size has its own product so that widths and heights are not crossed: 2 quad counts × 3
// modes give 6 runs per size, 12 in all.
BENCHMARK(BM_FillLayers)
    ->ArgNames({"w", "h", "quads", "mode"})
    ->ArgsProduct({{480}, {800}, {1, 8}, {kPlain, kHidden, kTexturedBlended}})
    ->ArgsProduct({{1080}, {1920}, {1, 8}, {kPlain, kHidden, kTexturedBlended}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);

BENCHMARK_MAIN();
