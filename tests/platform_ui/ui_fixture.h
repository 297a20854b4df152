#pragma once
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

// A runtime with one canvas on a window of the chosen size, and helpers to build rects and drive the
// pointer the way the backend does (window pixels, origin bottom left).
struct UiFixture : ::testing::Test {
    engine::Runtime rt;
    engine::SceneObject* root = nullptr;
    engine::UiCanvas* canvas = nullptr;

    void SetUp() override { makeCanvas({480, 800}); }

    void makeCanvas(engine::Vec2 window) {
        rt.input().setScreenSize(window);
        root = &rt.create("Canvas");
        canvas = &root->add<engine::UiCanvas>();
    }
    engine::UiSystem& ui() { return rt.system<engine::UiSystem>(); }

    engine::UiRect& rect(const char* name, engine::SceneObject* parent, engine::Vec2 anchorMin,
                         engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size) {
        auto& obj = rt.create(name, parent ? parent : root);
        auto& r = obj.add<engine::UiRect>();
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        return r;
    }
    // A rect centred on its anchor point in the middle of the parent.
    engine::UiRect& box(const char* name, engine::SceneObject* parent, engine::Vec2 pos, engine::Vec2 size) {
        return rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    }

    void step() { rt.frame(1.0f / 60.0f); }
    void down(engine::Vec2 px, int id = 0) { rt.input().queuePointerDown(id, px); }
    void move(engine::Vec2 px, int id = 0) { rt.input().queuePointerMove(id, px); }
    void up(engine::Vec2 px, int id = 0) { rt.input().queuePointerUp(id, px); }
    void tap(engine::Vec2 px) {
        down(px);
        step();
        up(px);
        step();
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 5) {
        down(from);
        step();
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            move(from + (to - from) * t);
            step();
        }
        up(to);
        step();
    }
};

inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}
