#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/text/cpu_rasteriser.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/mesh_tiling.h"
#include "platform/render/render_settings.h"
#include "platform/particles/particle_emitter.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_model_view.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "screenshot_checks.h"

using namespace engine;

namespace {

// The desktop backend in this process, rendering through EGL without any X server.
class DesktopRender : public ::testing::Test {
protected:
    virtual bool embedded() const { return false; }
    static constexpr int kWidth = 240, kHeight = 320;
    Runtime rt;
    std::unique_ptr<DesktopApp> app;
    Camera* camera = nullptr;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
        setenv("MESA_GLSL_VERSION_OVERRIDE", "330", 1);
        rt.system<RenderSettings>().targetFrameRate = 0;
        SceneObject& cam = rt.create("Camera");
        camera = &cam.addWith<Camera>([](Camera& c) { c.clearColor = Color::black(); });
        DesktopOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.audio = false;
        options.embeddedGl = embedded();
        options.fixedFrameTime = 1.0f / 60;
        app = std::make_unique<DesktopApp>(rt, options);
        std::string error;
        ASSERT_TRUE(app->init(error)) << error;
        ASSERT_EQ(app->drawableSize(), (Vec2{kWidth, kHeight}));
    }
    void TearDown() override { app.reset(); }

    SceneObject& unlitBox(const char* name, Vec3 at, Color color, Vec3 size = {1, 1, 1}) {
        SceneObject& o = rt.create(name);
        o.setLocalPosition(at);
        auto material = std::make_shared<Material>(name, color);
        material->setUnlit(true);
        o.add<MeshRenderer>(shapes::box(size), material);
        return o;
    }

    Image frame() {
        EXPECT_TRUE(app->runFrame());
        return app->captureFrame();
    }

    // A model view of `size` canvas units at `at` from the centre of a full-window canvas.
    SceneObject& modelView(Vec2 size, Vec2 at) {
        SceneObject& canvas = rt.create("Canvas");
        canvas.add<UiCanvas>().referenceResolution = {kWidth, kHeight};
        canvas.add<UiRect>();
        SceneObject& holder = rt.create("Holder", &canvas);
        holder.addWith<UiRect>([&](UiRect& r) {
            r.sizeDelta = size;
            r.anchoredPosition = at;
        });
        holder.add<UiModelView>();
        return holder;
    }
};

// The same backend on OpenGL ES 3.0, the subset phones and browsers have.
class EmbeddedRender : public DesktopRender {
protected:
    bool embedded() const override { return true; }
};

}  // namespace

// OpenGL looks down -z; the game looks down +z. An object at +x must land on the right half.
TEST_F(DesktopRender, PlusXIsOnTheRight) {
    unlitBox("Right", {2, 0, 10}, {1, 0, 0, 1});
    Image image = frame();
    int count = 0;
    double x = meanX(image, 0, 0, kWidth, kHeight, isRed, &count);
    ASSERT_GT(count, 50);
    EXPECT_GT(x, kWidth * 0.6);
    // And +y is up: move it above the centre.
    rt.find("Right")->setLocalPosition({0, 2, 10});
    image = frame();
    double sumY = 0;
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int px = 0; px < kWidth; ++px)
            if (isRed(pixelAt(image, px, y))) {
                sumY += y;
                ++n;
            }
    ASSERT_GT(n, 50);
    EXPECT_LT(sumY / n, kHeight * 0.4);  // rows count from the top
}

// The bend moves far geometry sideways in the vertex shader; the tiled road really curves.
TEST_F(DesktopRender, WorldBendShiftsFarGeometry) {
    SceneObject& far = unlitBox("Far", {0, 0, 40}, {1, 0, 0, 1});
    int count = 0;
    double straight = meanX(frame(), 0, 0, kWidth, kHeight, isRed, &count);
    ASSERT_GT(count, 10);
    rt.system<RenderSettings>().bendX = 0.005f;  // 8 units right at depth 40
    double bent = meanX(frame(), 0, 0, kWidth, kHeight, isRed, &count);
    ASSERT_GT(count, 10);
    EXPECT_GT(bent, straight + 30);
    // A renderer that opts out stays put.
    far.get<MeshRenderer>()->bendable = false;
    double optedOut = meanX(frame(), 0, 0, kWidth, kHeight, isRed, &count);
    EXPECT_NEAR(optedOut, straight, 1.0);
}

TEST_F(DesktopRender, LinearFogTakesFarColours) {
    auto& s = rt.system<RenderSettings>();
    s.fog = true;
    s.fogColor = {0, 0, 1, 1};
    s.fogStart = 10;
    s.fogEnd = 50;
    unlitBox("Near", {-1.5f, 0, 6}, {1, 1, 1, 1});
    unlitBox("Far", {9, 0, 80}, {1, 1, 1, 1}, {6, 6, 1});
    Image image = frame();
    Vec3 nearPx = camera->worldToScreen({-1.5f, 0, 5.5f}, {kWidth, kHeight});
    Vec3 farPx = camera->worldToScreen({9, 0, 79.5f}, {kWidth, kHeight});
    Rgb nearColour = pixelAt(image, static_cast<int>(nearPx.x), kHeight - 1 - static_cast<int>(nearPx.y));
    Rgb farColour = pixelAt(image, static_cast<int>(farPx.x), kHeight - 1 - static_cast<int>(farPx.y));
    EXPECT_LT(colourDistance(nearColour, {255, 255, 255}), 6);
    EXPECT_LT(colourDistance(farColour, {0, 0, 255}), 6);
}

TEST_F(DesktopRender, DirectionalLightShadesFaces) {
    SceneObject& sun = rt.create("Sun");
    sun.setLocalEuler({60, 0, 0});  // from above, slightly from behind the camera
    sun.add<Light>();
    rt.system<RenderSettings>().ambientColor = {0.2f, 0.2f, 0.2f, 1};
    SceneObject& box = rt.create("Box");
    box.setLocalPosition({0, -2.5f, 7});
    box.setLocalEuler({0, 35, 0});
    box.add<MeshRenderer>(shapes::box({2, 2, 2}), std::make_shared<Material>("Grey", Color{0.8f, 0.8f, 0.8f, 1}));
    Image image = frame();
    auto colourAt = [&](Vec3 local) {
        Vec3 s = camera->worldToScreen(box.toWorldPoint(local), {kWidth, kHeight});
        return pixelAt(image, static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    };
    // Light from above and behind: the top is brightest, the face towards the camera less so, and
    // no face is darker than the ambient share.
    Rgb top = colourAt({0, 1, 0});
    Rgb front = colourAt({0, 0, -1});
    EXPECT_GT(top.r, front.r + 40);
    EXPECT_GT(front.r, 0.2f * 0.8f * 255 + 20);
    EXPECT_NEAR(top.r, (0.2f + std::sin(60 * kDegToRad)) * 0.8f * 255, 6);
}

// A point light brightens the floor under it, not beyond its range; once it goes out the floor falls
// back to the ambient share alone (the renderer switches to its programs without point lights).
TEST_F(DesktopRender, PointLightBrightensItsSurroundingsUntilItGoesOut) {
    rt.system<RenderSettings>().ambientColor = {0.1f, 0.1f, 0.1f, 1};
    // Two tiles, since lighting is worked out at the corners.
    auto grey = std::make_shared<Material>("Grey", Color{0.8f, 0.8f, 0.8f, 1});
    for (float x : {-3.0f, 3.0f}) {
        SceneObject& tile = rt.create("Tile");
        tile.setLocalPosition({x, -2, 10});
        tile.add<MeshRenderer>(shapes::box({1, 0.2f, 1}), grey);
    }
    SceneObject& lamp = rt.create("Lamp");
    lamp.setLocalPosition({-3, -1, 10});
    auto& light = lamp.addWith<Light>([](Light& l) {
        l.type = Light::Type::point;
        l.range = 5;
        l.intensity = 2;
    });
    auto floorAt = [&](const Image& image, float x) {
        Vec3 s = camera->worldToScreen({x, -1.9f, 10}, {kWidth, kHeight});
        return pixelAt(image, static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    };
    const int ambient = static_cast<int>(0.1f * 0.8f * 255);
    Image lit = frame();
    EXPECT_GT(floorAt(lit, -3).r, ambient + 100) << "under the lamp";
    EXPECT_NEAR(floorAt(lit, 3).r, ambient, 6) << "beyond the lamp's range";
    light.setEnabled(false);
    Image dark = frame();
    EXPECT_NEAR(floorAt(dark, -3).r, ambient, 6);
}

// The UI draws on top, and the text looks like the text engine's own rendering of the same line.
TEST_F(DesktopRender, UiTextMatchesTheEnginesRendering) {
    SceneObject& canvas = rt.create("Canvas");
    canvas.add<UiCanvas>().referenceResolution = {kWidth, kHeight};
    canvas.add<UiRect>();
    SceneObject& label = rt.create("Label", &canvas);
    label.addWith<UiRect>([](UiRect& r) { r.sizeDelta = {220, 40}; });
    auto& text = label.addWith<UiText>([](UiText& t) {
        t.text = "Chạm để <color=#ff0000>chơi</color>";
        t.fontSize = 24;
        t.alignment = UiAlignment::middleCenter;
    });
    Image image = frame();
    int ink = 0, red = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Rgb p = pixelAt(image, x, y);
            ink += p.r > 128 || p.g > 128;
            red += isRed(p);
        }
    text::TextStyle style;
    style.pixelSize = 24;
    style.horizontal = text::HorizontalAlign::Center;
    style.vertical = text::VerticalAlign::Middle;
    text::TextLayout layout = app->uiRenderer().textEngine().layout(style, text.text, 220, 40);
    for (const auto& g : layout.glyphs) EXPECT_NE(g.glyph, 0u) << "missing glyph for cluster " << g.cluster;
    text::RgbaImage cpu = text::renderToImage(layout, app->uiRenderer().atlas());
    int cpuInk = 0;
    for (std::size_t i = 3; i < cpu.pixels.size(); i += 4) cpuInk += cpu.pixels[i] > 128;
    ASSERT_GT(cpuInk, 100);
    EXPECT_GT(ink, cpuInk * 0.75);
    EXPECT_LT(ink, cpuInk * 1.33);
    EXPECT_GT(red, 20);  // the markup colour reached the screen
}

TEST_F(DesktopRender, InputArrivesAsTouchesFromTheBottomLeft) {
    unlitBox("Box", {0, 0, 5}, {1, 1, 1, 1});
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = 1;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;  // SDL counts from the top
    SDL_PushEvent(&e);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = SDL_TOUCH_MOUSEID;  // the copy SDL makes of a touch
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 200;
    mouse.button.y = 10;
    SDL_PushEvent(&mouse);
    ASSERT_TRUE(app->runFrame());
    Input& in = rt.input();
    ASSERT_EQ(in.pointers().size(), 1u);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_NEAR(in.pointerPosition().x, kWidth * 0.25f, 0.01f);
    EXPECT_NEAR(in.pointerPosition().y, kHeight * 0.75f, 0.01f);

    e.type = SDL_FINGERUP;
    SDL_PushEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    ASSERT_TRUE(app->runFrame());
    EXPECT_TRUE(in.pointerUp());
    EXPECT_TRUE(in.backKeyDown());

    // An arrow key swipes through the same pointer path.
    key.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&key);
    ASSERT_TRUE(app->runFrame());  // the key is read after this frame's gesture step
    ASSERT_TRUE(app->runFrame());
    EXPECT_TRUE(in.pointerDown());
    const Vec2 start = in.pointerPosition();
    ASSERT_TRUE(app->runFrame());
    ASSERT_TRUE(app->runFrame());
    EXPECT_TRUE(in.pointerUp());
    EXPECT_NEAR(start.x - in.pointerPosition().x, KeyGestures::kSwipePixels, 0.01f);
}

TEST_F(DesktopRender, ResizeUpdatesScreenAndScreenshotIsAPng) {
    unlitBox("Box", {0, 0, 5}, {1, 0, 0, 1});
    ASSERT_TRUE(app->runFrame());
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 320, 200);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->runFrame());
    EXPECT_EQ(rt.input().screenSize(), (Vec2{320, 200}));
    EXPECT_EQ(app->drawableSize(), (Vec2{320, 200}));

    const auto path = std::filesystem::temp_directory_path() / ("zorvik_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(app->saveScreenshot(path.string()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<std::uint8_t> bytes(1 << 20);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    std::filesystem::remove(path);
    Image decoded = decodeImage(bytes);
    ASSERT_EQ(decoded.width, 320);
    ASSERT_EQ(decoded.height, 200);
    int count = 0;
    meanX(decoded, 0, 0, 320, 200, isRed, &count);
    EXPECT_GT(count, 100);
}

// A radial fill is cut where the UI model says it shows, whatever way it sweeps.
TEST_F(DesktopRender, RadialFillDrawsWhatTheImageShows) {
    SceneObject& canvas = rt.create("Canvas");
    canvas.add<UiCanvas>().referenceResolution = {kWidth, kHeight};
    canvas.add<UiRect>();
    SceneObject& dial = rt.create("Dial", &canvas);
    dial.addWith<UiRect>([](UiRect& r) { r.sizeDelta = {160, 160}; });
    auto& image = dial.addWith<UiImage>([](UiImage& i) {
        i.sprite = Sprite::solid("Red", {1, 0, 0, 1});
        i.type = UiImage::Type::filled;
        i.fillMethod = UiImage::FillMethod::radial360;
        i.fillOrigin = 2;
    });
    image.setFillAmount(0.3f);
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        image.fillClockwise = clockwise;
        Image shot = frame();
        int wrong = 0, samples = 0;
        // Rect: 160 x 160 centred in the 240 x 320 window; sample away from the cut edges.
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                Vec2 n{(i + 0.5f) / 16, (j + 0.5f) / 16};
                int px = static_cast<int>(40 + n.x * 160), py = static_cast<int>(80 + n.y * 160);
                bool red = isRed(pixelAt(shot, px, kHeight - 1 - py));
                // Skip samples within a pixel or two of the wedge's edges.
                bool nearEdge = false;
                for (float dx : {-2.f, 2.f})
                    for (float dy : {-2.f, 2.f})
                        nearEdge |= image.fillShows({n.x + dx / 160, n.y + dy / 160}) != image.fillShows(n);
                if (nearEdge) continue;
                ++samples;
                wrong += red != image.fillShows(n);
            }
        EXPECT_GT(samples, 200);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(DesktopRender, ParticlesShowAsCameraFacingQuads) {
    SceneObject& fountain = rt.create("Fountain");
    fountain.setLocalPosition({0, 0, 6});
    fountain.addWith<ParticleEmitter>([](ParticleEmitter& e) {
        e.emissionRate = 200;
        e.startSize = 0.6f;
        e.startSpeed = 0.5f;
        e.startColor = {1, 0, 0, 1};
        e.endColor = {1, 0, 0, 1};
        e.lifetime = 5;
    });
    Image image = frame();
    for (int i = 0; i < 10; ++i) image = frame();
    int count = 0;
    meanX(image, 0, 0, kWidth, kHeight, [](Rgb p) { return p.r > 100 && p.g < 40 && p.b < 40; }, &count);
    EXPECT_GT(count, 100);
    // Seen from the side they still face the camera.
    camera->object()->setPosition({-6, 0, 6});
    camera->object()->setEuler({0, 90, 0});
    image = app->captureFrame();
    int side = 0;
    meanX(image, 0, 0, kWidth, kHeight, [](Rgb p) { return p.r > 100 && p.g < 40 && p.b < 40; }, &side);
    EXPECT_GT(side, count / 3);
}

// A stretched particle is a streak along its motion, as thin across it as its size; an unstretched
// one is a round dot of its size.
TEST_F(DesktopRender, StretchedParticlesDrawAsStreaksAlongTheirMotion) {
    auto spark = [&](const char* name, float stretch) {
        SceneObject& at = rt.create(name);
        at.setLocalPosition({0, 0, 8});
        at.setLocalEuler({0, 0, -90});  // the emitter's up axis turned to +x: particles fly right
        return &at.addWith<ParticleEmitter>([&](ParticleEmitter& e) {
            e.emissionRate = 0;
            e.bursts = {{0, 1}};
            e.loop = false;
            e.spreadDegrees = 0;
            e.startSpeed = 4;
            e.startSize = 0.4f;
            e.startColor = e.endColor = {1, 0, 0, 1};
            e.lifetime = 5;
            e.stretch = stretch;
        });
    };
    // Red pixels' extent across and down the picture.
    auto extent = [](const Image& image) {
        int x0 = kWidth, x1 = -1, y0 = kHeight, y1 = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Rgb p = pixelAt(image, x, y);
                if (p.r < 60 || p.g > 40 || p.b > 40) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        return std::pair{x1 - x0 + 1, y1 - y0 + 1};
    };
    ParticleEmitter* streak = spark("Streak", 0.5f);
    frame();
    const auto [longWay, across] = extent(frame());
    // Two units of travel plus the size, against the size alone, at 8 units.
    EXPECT_GT(longWay, 3 * across) << longWay << " x " << across;
    EXPECT_GT(across, 2);

    streak->stop(true, true);
    spark("Dot", 0);
    frame();
    const auto [wide, high] = extent(frame());
    EXPECT_NEAR(wide, high, 2) << wide << " x " << high;
    EXPECT_NEAR(high, across, 2);
}

// Both shader sets build from the ES 3.0 sources and draw the same lit, fogged, textured picture.
TEST_F(EmbeddedRender, DrawsTheSceneAndTextOnEs3) {
    EXPECT_NE(app->glRenderer().find("OpenGL ES"), std::string::npos) << app->glRenderer();
    unlitBox("Right", {2, 0, 10}, {1, 0, 0, 1});
    SceneObject& canvas = rt.create("Canvas");
    canvas.add<UiCanvas>().referenceResolution = {kWidth, kHeight};
    canvas.add<UiRect>();
    SceneObject& label = rt.create("Label", &canvas);
    label.addWith<UiRect>([](UiRect& r) {
        r.anchorMin = r.anchorMax = {0.5f, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {220, 40};
    });
    label.addWith<UiText>([](UiText& t) { t.text = "Zorvik!"; t.fontSize = 24; });
    Image image = frame();
    int red = 0, white = 0;
    double x = meanX(image, 0, 0, kWidth, kHeight, isRed, &red);
    meanX(image, 0, 0, kWidth, 40, [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }, &white);
    EXPECT_GT(red, 50);
    EXPECT_GT(x, kWidth * 0.6);
    EXPECT_GT(white, 30);
}

// Material images keep their top row first; on a quad facing the camera the picture stands upright
// and unmirrored.
TEST_F(DesktopRender, MaterialTextureIsUpright) {
    auto picture = std::make_shared<Image>();
    picture->width = 8;
    picture->height = 8;
    // Quadrants: top left red, top right green, bottom left blue, bottom right white.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool top = y < 4, left = x < 4;
            const std::uint8_t r = (top && left) || (!top && !left) ? 255 : 0;
            const std::uint8_t g = (top && !left) || (!top && !left) ? 255 : 0;
            const std::uint8_t b = !top ? 255 : 0;
            picture->pixels.insert(picture->pixels.end(), {r, g, b, 255});
        }
    SceneObject& card = rt.create("Card");
    card.setLocalPosition({0, 0, 4});
    auto material = std::make_shared<Material>("Card");
    material->setUnlit(true);
    material->setTexture(picture);
    card.add<MeshRenderer>(shapes::quad(4, 4), material);
    Image image = frame();
    auto at = [&](float x, float y) {
        Vec3 s = camera->worldToScreen({x, y, 4}, {kWidth, kHeight});
        return pixelAt(image, static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    };
    // Away from the edges, where filtering blends with the neighbouring quadrant or the wrapped side.
    Rgb topLeft = at(-1, 1), topRight = at(1, 1), bottomLeft = at(-1, -1);
    EXPECT_GT(topLeft.r, 200);
    EXPECT_LT(topLeft.g, 60);
    EXPECT_GT(topRight.g, 200);
    EXPECT_LT(topRight.r, 60);
    EXPECT_GT(bottomLeft.b, 200);
    EXPECT_LT(bottomLeft.r, 60);
}

// A model view draws its 3D children inside its own rect, in canvas units from the rect's centre,
// with depth: a near box listed first still covers a far one behind it; nothing spills out of the rect.
TEST_F(DesktopRender, ModelViewDrawsItsChildrenWithDepthInsideItsRect) {
    SceneObject& holder = modelView({120, 120}, {40, 0});
    auto unlit = [](const char* name, Color c) {
        auto m = std::make_shared<Material>(name, c);
        m->setUnlit(true);
        return m;
    };
    SceneObject& nearBox = rt.create("Near", &holder);
    nearBox.setLocalPosition({0, 0, -50});
    nearBox.add<MeshRenderer>(shapes::box({40, 40, 40}), unlit("Red", {1, 0, 0, 1}));
    SceneObject& farBox = rt.create("Far", &holder);
    farBox.setLocalPosition({0, 0, 60});
    farBox.add<MeshRenderer>(shapes::box({300, 300, 10}), unlit("Blue", {0, 0, 1, 1}));
    // A world camera never sees what stands in a model view.
    camera->object()->setLocalPosition({0, 0, -1000});

    Image shot = frame();
    auto isBlue = [](Rgb p) { return p.b > 150 && p.r < 80 && p.g < 80; };
    // Rect centre: x = 120 + 40, y = 160 (from the bottom).
    EXPECT_TRUE(isRed(pixelAt(shot, 160, kHeight - 1 - 160))) << "the near box covers the far one";
    EXPECT_TRUE(isBlue(pixelAt(shot, 160 + 50, kHeight - 1 - 160))) << "the far box fills the rest of the rect";
    EXPECT_FALSE(isBlue(pixelAt(shot, 160 - 65, kHeight - 1 - 160))) << "nothing is drawn left of the rect";
    EXPECT_FALSE(isBlue(pixelAt(shot, 160, kHeight - 1 - 225))) << "nothing is drawn above the rect";
}

// A part with a textured material is drawn with the model view's camera too, not the world's.
TEST_F(DesktopRender, ModelViewDrawsTexturedPartsInsideItsRect) {
    SceneObject& holder = modelView({100, 100}, {-50, 60});
    auto picture = std::make_shared<Image>();
    picture->width = picture->height = 2;
    for (int i = 0; i < 4; ++i) picture->pixels.insert(picture->pixels.end(), {255, 0, 0, 255});
    auto material = std::make_shared<Material>("Card");
    material->setUnlit(true);
    material->setTexture(picture);
    SceneObject& card = rt.create("Card", &holder);
    card.add<MeshRenderer>(shapes::quad(60, 60), material);
    camera->object()->setLocalPosition({0, 0, -1000});

    Image shot = frame();
    // Rect centre: x = 120 - 50, y = 160 + 60 (from the bottom).
    EXPECT_TRUE(isRed(pixelAt(shot, 70, kHeight - 1 - 220)));
    EXPECT_FALSE(isRed(pixelAt(shot, 70, kHeight - 1 - 150))) << "the card is 60 units tall around the centre";
}

// A page that hides the whole window stops the street under it from being drawn at all; what is on
// the page still shows, and a see-through page lets the street through again.
TEST_F(DesktopRender, AnOpaquePageHidesTheSceneWithoutDrawingIt) {
    unlitBox("Wall", {0, 0, 4}, {1, 0, 0, 1}, {20, 20, 1});
    SceneObject& canvas = rt.create("Canvas");
    canvas.add<UiCanvas>().referenceResolution = {kWidth, kHeight};
    canvas.add<UiRect>();
    auto& page = canvas.addWith<UiImage>([](UiImage& i) { i.color = {0, 0, 1, 1}; });
    SceneObject& button = rt.create("Button", &canvas);
    button.addWith<UiRect>([](UiRect& r) { r.sizeDelta = {60, 40}; });
    button.addWith<UiImage>([](UiImage& i) { i.color = Color::white(); });

    Image shot = frame();
    EXPECT_EQ(app->sceneRenderer().lastFrameStats().draws, 0u);
    EXPECT_GT(app->lastFrameStats().draws, 0u);  // the page and its button
    EXPECT_LT(colourDistance(pixelAt(shot, 10, 10), {0, 0, 255}), 12);
    EXPECT_LT(colourDistance(pixelAt(shot, kWidth / 2, kHeight / 2), {255, 255, 255}), 12);

    page.color = {0, 0, 1, 0.5f};
    shot = frame();
    EXPECT_GT(app->sceneRenderer().lastFrameStats().draws, 0u);
    EXPECT_LT(colourDistance(pixelAt(shot, 10, 10), {128, 0, 128}), 12);

    page.setEnabled(false);
    EXPECT_TRUE(isRed(pixelAt(frame(), 10, 10)));
}

// More big pictures on screen than the sprite atlas holds: the atlas empties itself in the middle of
// the frame, the frame is built again, what still does not fit gets a texture of its own, and every
// picture shows its own colour, in that frame and the next, and after one of them is replaced.
TEST_F(DesktopRender, PicturesBeyondTheSpriteAtlasStillShowTheirOwnColours) {
    SceneObject& canvas = rt.create("Canvas");
    canvas.add<UiCanvas>().referenceResolution = {kWidth, kHeight};
    canvas.add<UiRect>();
    constexpr int kColumns = 4, kRows = 6, kSide = 400;
    constexpr float kCellW = static_cast<float>(kWidth) / kColumns, kCellH = static_cast<float>(kHeight) / kRows;
    auto colourOf = [](int i, int round) {
        return Color{static_cast<float>(i * 10) / 255, static_cast<float>(255 - i * 10) / 255,
                     static_cast<float>((i * 37 + round * 90) % 256) / 255, 1};
    };
    std::vector<UiImage*> images;
    for (int i = 0; i < kColumns * kRows; ++i) {
        SceneObject& cell = rt.create("Cell", &canvas);
        cell.addWith<UiRect>([&](UiRect& r) {
            r.anchorMin = r.anchorMax = {0, 0};
            r.pivot = {0, 0};
            r.anchoredPosition = {(i % kColumns) * kCellW, (i / kColumns) * kCellH};
            r.sizeDelta = {kCellW, kCellH};
        });
        images.push_back(&cell.addWith<UiImage>([&](UiImage& im) { im.sprite = Sprite::solid("Big", colourOf(i, 0), kSide, kSide); }));
    }
    auto expectColours = [&](const Image& shot, int changed, int round) {
        for (int i = 0; i < kColumns * kRows; ++i) {
            const int x = static_cast<int>(((i % kColumns) + 0.5f) * kCellW);
            const int y = static_cast<int>(((i / kColumns) + 0.5f) * kCellH);
            EXPECT_LE(colourDistance(pixelAt(shot, x, kHeight - 1 - y), toRgb(colourOf(i, i == changed ? round : 0))), 3)
                << "picture " << i;
        }
    };
    expectColours(frame(), -1, 0);
    expectColours(frame(), -1, 0);
    images[3]->sprite = Sprite::solid("Big", colourOf(3, 1), kSide, kSide);
    expectColours(frame(), 3, 1);
}
