// The expandable row of a menu list, tapped through the engine's input on a small UI of two rows.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "progression/button_down_item.h"

namespace {

// Plays an expandable menu list frame by frame and checks how its rows grow, shrink and affect the
// scroll view and the content panel. Build has to come first, because the other helpers read the
// pointers it fills. TapRow queues a press and a release, the button's click listener passes the
// click to ButtonClick, and the following steps change the row's preferred height. The tests
// compare heights, row flags, scroll settings and content position after a known number of steps.
engine::SceneObject& Stretched(engine::Runtime& rt, engine::SceneObject& parent, const char* name,
                               engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    engine::SceneObject& obj = rt.create(name, &parent);
    auto& r = obj.add<engine::UiRect>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    // With stretched anchors the size is the anchor span plus sizeDelta, so zero makes the rect
    // fill its span exactly.
    r.sizeDelta = {0, 0};
    return obj;
}

// A list of two rows side by side, each as tall as the screen so a tap can land at any height:
// content → row → "AllElements" → "ButDown" (the toggle). Each physics step is one frame of 0.02 s.
class ExpandableRows : public ::testing::Test {
protected:
    void Build(engine::Vec2 screen, float pointWorld) {
        rt.input().setScreenSize(screen);
        engine::SceneObject& canvas = rt.create("Canvas");
        canvas.add<engine::UiCanvas>();
        engine::SceneObject& scrollObj = Stretched(rt, canvas, "Scroll", {0, 0}, {1, 1});
        scroll = &scrollObj.add<engine::UiScrollView>();
        // Both values are non-zero so that a test can see them drop to 0 while a row opens and
        // come back afterwards.
        scroll->elasticity = 0.25f;
        scroll->decelerationRate = 0.5f;
        content = &Stretched(rt, canvas, "Content", {0, 0}, {1, 1});
        // The x offset of 5 marks an untouched panel: a pull ends at x = 0, so 5 shows that none
        // happened.
        content->get<engine::UiRect>()->anchoredPosition = {5, 0};
        for (int i = 0; i < 2; ++i) {
            const float x = 0.5f * static_cast<float>(i);
            engine::SceneObject& row = Stretched(rt, *content, "Row", {x, 0}, {x + 0.5f, 1});
            row.add<engine::UiLayoutElement>().preferredHeight = 80;
            engine::SceneObject& all = Stretched(rt, row, "AllElements", {0, 0}, {1, 1});
            engine::SceneObject& toggle = Stretched(rt, all, "ButDown", {0, 0}, {1, 1});
            toggle.add<engine::UiImage>();
            auto& button = toggle.add<engine::UiButton>();
            ButtonDownItem& item = toggle.addWith<ButtonDownItem>([&](ButtonDownItem& d) {
                d.listItems = content;
                d.objParent = content;
                d.myScrollrect = scroll;
                d.pointWorld = pointWorld;
            });
            // The listener keeps a handle instead of a pointer, and a click does nothing when the
            // handle yields null.
            engine::Handle<ButtonDownItem> h(&item);
            button.addClickListener([h] {
                if (ButtonDownItem* d = h.get()) d->ButtonClick();
            });
            rows[i] = &item;
        }
        Step();
    }
    void Step() { rt.frame(0.02f); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Press and release on a row's toggle: two frames, the click lands in the second, after its step.
    void TapRow(int i, float pixelY) {
        // Aims at the middle of the row's half: on a 480 px wide screen x is 120 for row 0 and 360
        // for row 1.
        const float x = rt.input().screenSize().x * (0.25f + 0.5f * static_cast<float>(i));
        rt.input().queuePointerDown(1, {x, pixelY});
        Step();
        rt.input().queuePointerUp(1, {x, pixelY});
        Step();
    }
    // Reads the animated layout value, not the rect: the rects stay stretched by their anchors
    // whatever this height is.
    float Height(int i) const { return rows[i]->layoutEdit->preferredHeight; }
    engine::Vec2 ContentAt() const { return content->get<engine::UiRect>()->anchoredPosition; }

    engine::Runtime rt;
    engine::UiScrollView* scroll = nullptr;
    engine::SceneObject* content = nullptr;
    ButtonDownItem* rows[2] = {};
};

TEST_F(ExpandableRows, OpeningOneRowClosesTheOtherStepByStep) {
    Build({480, 800}, -1);
    EXPECT_FLOAT_EQ(rows[0]->stepRun, 8);
    ASSERT_NE(rows[0]->layoutEdit.get(), nullptr) << "the row's layout element, two levels up";

    TapRow(0, 400);
    EXPECT_TRUE(rows[0]->mesRun);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0) << "the list holds still while a row grows";
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0);
    // The click came after the second frame's step, so the height is still 80 here. Each step adds
    // 8: 88 after the first, 152 after the ninth, and the tenth reaches 160 and sets statusOpen.
    for (int k = 1; k <= 9; ++k) {
        Step();
        EXPECT_FLOAT_EQ(Height(0), 80 + 8.0f * static_cast<float>(k)) << "step " << k;
        EXPECT_FALSE(rows[0]->statusOpen);
    }
    Step();
    EXPECT_FLOAT_EQ(Height(0), 160);
    EXPECT_TRUE(rows[0]->statusOpen);
    EXPECT_FALSE(rows[0]->mesRun);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.25f);
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.5f);

    TapRow(1, 400);
    // Both rows move in the same steps: at k = 3 the first is down to 136 and the second up to
    // 104.
    for (int k = 1; k <= 10; ++k) {
        Step();
        EXPECT_FLOAT_EQ(Height(0), k < 10 ? 160 - 8.0f * static_cast<float>(k) : 80) << "step " << k;
        EXPECT_FLOAT_EQ(Height(1), k < 10 ? 80 + 8.0f * static_cast<float>(k) : 160) << "step " << k;
    }
    EXPECT_FALSE(rows[0]->statusOpen);
    EXPECT_TRUE(rows[1]->statusOpen);
    EXPECT_FALSE(rows[0]->mesRun || rows[1]->mesRun);
    Steps(3);
    EXPECT_FLOAT_EQ(Height(0), 80) << "nothing moves once both are done";
    EXPECT_FLOAT_EQ(Height(1), 160);
}

TEST_F(ExpandableRows, ATapOnARowInMotionIsIgnoredAndClosingLeavesTheScrollAlone) {
    Build({480, 800}, -1);
    TapRow(0, 400);
    Steps(3);
    TapRow(0, 400);  // two more steps of the same opening, not a reversal
    EXPECT_FLOAT_EQ(Height(0), 80 + 8 * 5);
    Steps(5);
    EXPECT_TRUE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(Height(0), 160);

    scroll->elasticity = 0.7f;  // changed by someone else since the opening
    TapRow(0, 400);
    EXPECT_EQ(rows[0]->typeRun, -1);
    Steps(4);
    TapRow(0, 400);
    // Four steps plus the tap's two frames give 160 - 48 = 112, so the second tap did not turn the
    // row round.
    EXPECT_FLOAT_EQ(Height(0), 160 - 8 * 6);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.7f);
    Steps(4);
    EXPECT_FALSE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(Height(0), 80);
    // Still 0.7: closing neither zeroes the elasticity nor writes back the 0.25 that held before
    // the opening.
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.7f);
    EXPECT_EQ(ContentAt().x, 5) << "the content panel was never pulled";
}

struct PullCase {
    const char* name;
    engine::Vec2 screen;
    float tapPixelY;  // window pixels from the bottom
    // Height of the line in reference units, where the screen is 800 high; -1 sets no line.
    float pointWorld;
    bool pulled;
};

class PullUp : public ExpandableRows, public ::testing::WithParamInterface<PullCase> {};

TEST_P(PullUp, ATapLowOnTheScreenMovesTheContentUpWhileTheRowOpens) {
    const PullCase& c = GetParam();
    Build(c.screen, c.pointWorld);
    TapRow(0, c.tapPixelY);
    // The choice is made at the tap, before the first growth step; the flag drops again once the
    // row is open.
    EXPECT_EQ(rows[0]->pullUp, c.pulled);
    Steps(10);
    ASSERT_TRUE(rows[0]->statusOpen);
    EXPECT_FALSE(rows[0]->pullUp);
    if (c.pulled) {
        EXPECT_FLOAT_EQ(ContentAt().x, 0);
        // The content rises by 80 canvas units, as much as the row grows, also on the screen of
        // twice the size.
        EXPECT_FLOAT_EQ(ContentAt().y, 80);
    } else {
        EXPECT_FLOAT_EQ(ContentAt().x, 5);
        EXPECT_FLOAT_EQ(ContentAt().y, 0);
    }
    // Closing never moves the content back.
    TapRow(0, c.tapPixelY);
    Steps(10);
    EXPECT_FLOAT_EQ(ContentAt().y, c.pulled ? 80 : 0);
}

// GoogleTest builds the test names from the case names, so these must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Taps, PullUp,
                         ::testing::Values(PullCase{"BelowTheLine", {480, 800}, 300, 400, true},
                                           PullCase{"AboveTheLine", {480, 800}, 500, 400, false},
                                           PullCase{"NoLineSet", {480, 800}, 10, -1, false},
                                           // Twice the reference height: 700 px is 350 reference units.
                                           PullCase{"BelowOnATallScreen", {960, 1600}, 700, 400, true},
                                           PullCase{"AboveOnATallScreen", {960, 1600}, 900, 400, false}),
                         [](const ::testing::TestParamInfo<PullCase>& info) { return std::string(info.param.name); });

}  // namespace
