#include <cmath>

#include "ui_fixture.h"

using namespace engine;

TEST_F(UiFixture, CanvasScaleBlendsWidthAndHeight) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    expectNear(canvas->canvasSize(), {480, 800});

    rt.input().setScreenSize({1080, 1920});
    // Geometric blend of 1080/480 = 2.25 and 1920/800 = 2.4.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.25f * 2.4f), 1e-4f);
    canvas->matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas->scaleFactor(), 2.25f, 1e-4f);
    expectNear(canvas->canvasSize(), {480, 1920 / 2.25f});
    canvas->matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas->scaleFactor(), 2.4f, 1e-4f);
    expectNear(canvas->toCanvas({240, 480}), {100, 200});
}

// Fitting inside keeps the whole reference screen in any window shape: landscape, portrait, tall.
TEST_F(UiFixture, CanvasFitInsideKeepsTheWholeReferenceScreen) {
    canvas->fitInside = true;
    struct Case {
        Vec2 window;
        float scale;
    } cases[] = {{{480, 800}, 1}, {{900, 700}, 0.875f}, {{1080, 1920}, 2.25f}, {{1080, 2400}, 2.25f}, {{240, 800}, 0.5f}};
    for (const Case& c : cases) {
        rt.input().setScreenSize(c.window);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.window.x << "x" << c.window.y;
        EXPECT_GE(canvas->canvasSize().x, 480 - 1e-3f);
        EXPECT_GE(canvas->canvasSize().y, 800 - 1e-3f);
    }
}

TEST_F(UiFixture, AnchorsPivotAndPositionPlaceTheRect) {
    // Centred 100 × 50, moved by (10, 20).
    auto& centred = box("Centred", nullptr, {10, 20}, {100, 50});
    UiRectF r = centred.rectInCanvas();
    expectNear(r.min, {200, 395});
    expectNear(r.size, {100, 50});

    // Anchored to the top-left corner with its pivot at its own top-left: stays in the corner.
    auto& corner = rect("Corner", nullptr, {0, 1}, {0, 1}, {0, 1}, {15, -25}, {80, 40});
    r = corner.rectInCanvas();
    expectNear(r.min, {15, 800 - 25 - 40});

    // A child with pivot at its right edge, anchored at the parent's right-middle.
    auto& child = rect("Child", centred.object(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {30, 10});
    r = child.rectInCanvas();
    expectNear(r.min, {300 - 30, 420 - 5});

    // The scene object's local position adds to the anchored position.
    child.object()->setLocalPosition({-5, 3, 0});
    expectNear(child.rectInCanvas().min, {300 - 35, 420 - 2});
}

TEST_F(UiFixture, LargerWindowScalesCanvasUnitsToPixels) {
    rt.input().setScreenSize({1080, 1920});
    float s = canvas->scaleFactor();
    Vec2 size = canvas->canvasSize();
    auto& corner = rect("Corner", nullptr, {0, 1}, {0, 1}, {0, 1}, {15, -25}, {80, 40});
    UiRectF px = corner.rectInPixels();
    // The top-left corner is still 15 × 25 canvas units in from the window's corner.
    expectNear(px.min, Vec2{15, size.y - 65} * s, 1e-2f);
    expectNear(px.size, Vec2{80, 40} * s, 1e-2f);
    EXPECT_NEAR(px.max().y, 1920 - 25 * s, 1e-2f);

    auto& centred = box("Centred", nullptr, {0, 0}, {100, 100});
    expectNear(centred.rectInPixels().center(), {540, 960}, 1e-2f);
    EXPECT_TRUE(centred.containsPixel({540, 960}));
    EXPECT_FALSE(centred.containsPixel({540 + 51 * s, 960}));
}

TEST_F(UiFixture, StretchAnchorsFollowTheParent) {
    auto& full = rect("Full", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    UiRectF r = full.rectInCanvas();
    expectNear(r.min, {10, 20});
    expectNear(r.size, {460, 760});

    // A bar across the top of its parent, 100 high.
    auto& bar = rect("Bar", full.object(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    r = bar.rectInCanvas();
    expectNear(r.min, {10, 680});
    expectNear(r.size, {460, 100});

    // Stretching follows a window of another shape; setSize keeps the anchors.
    rt.input().setScreenSize({960, 800});
    Vec2 c = canvas->canvasSize();
    expectNear(full.rectInCanvas().size, {c.x - 20, c.y - 40}, 1e-3f);
    full.setSize({300, 200});
    expectNear(full.size(), {300, 200}, 1e-3f);
    expectNear(full.anchorMax, {1, 1});
}

TEST_F(UiFixture, ScaleAndRotationApplyAroundThePivot) {
    auto& parent = box("Parent", nullptr, {0, 0}, {100, 100});
    parent.object()->setLocalScale({2, 2, 1});
    UiRectF r = parent.rectInCanvas();
    expectNear(r.min, {140, 300});
    expectNear(r.size, {200, 200});

    // The child's offset is in the parent's (scaled) units.
    auto& child = box("Child", parent.object(), {10, 0}, {10, 10});
    expectNear(child.canvasPivot(), {260, 400});

    // 90° about z: a wide rect becomes tall, corners turn counter-clockwise.
    auto& wide = box("Wide", nullptr, {0, 0}, {100, 20});
    wide.object()->setLocalEuler({0, 0, 90});
    r = wide.rectInCanvas();
    expectNear(r.size, {20, 100}, 1e-3f);
    auto corners = wide.canvasCorners();
    expectNear(corners[0], {250, 350}, 1e-3f);  // the lower-left corner went to the lower right
}
