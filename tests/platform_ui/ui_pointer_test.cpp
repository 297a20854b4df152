#include <vector>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// The game's full-screen touch surface: reads the primary pointer in onFrame, before the UI system's
// frame update, and ignores pointers the UI took.
struct TouchSurface : Cloneable<TouchSurface> {
    int downs = 0, ups = 0;
    void onFrame() override {
        auto& in = runtime().input();
        if (runtime().system<UiSystem>().pointerTakenByUi()) return;
        if (in.pointerDown()) ++downs;
        if (in.pointerUp()) ++ups;
    }
};

struct PointerTest : UiFixture {
    TouchSurface* surface = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        surface = &rt.create("Surface").add<TouchSurface>();
    }
    UiButton& button(const char* name, Vec2 pos, Vec2 size, int& clicks, SceneObject* parent = nullptr) {
        auto& r = box(name, parent, pos, size);
        r.object()->add<UiImage>();
        auto& b = r.object()->add<UiButton>();
        b.addClickListener([&clicks] { ++clicks; });
        return b;
    }
};

}  // namespace

TEST_F(PointerTest, TapOnButtonClicksAndIsTakenFromTheTouchSurface) {
    int clicks = 0;
    auto& b = button("Play", {0, 0}, {100, 50}, clicks);
    down({240, 400});
    step();
    EXPECT_TRUE(ui().pointerTakenByUi(0));
    EXPECT_TRUE(ui().pointerOverUi(0));
    EXPECT_TRUE(b.pressed());
    EXPECT_EQ(b.graphic()->tint(), b.pressedColor);
    EXPECT_EQ(clicks, 0) << "a click waits for the release";
    up({245, 405});
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui().pointerTakenByUi(0)) << "the release frame is still the UI's";
    EXPECT_EQ(b.graphic()->tint(), b.normalColor);
    EXPECT_EQ(surface->downs, 0);
    EXPECT_EQ(surface->ups, 0);

    // A tap elsewhere goes to the touch surface.
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface->downs, 1);
    EXPECT_EQ(surface->ups, 1);
    EXPECT_FALSE(ui().pointerTakenByUi(0));
}

TEST_F(PointerTest, ReleaseOutsideOrDraggedOffDoesNotClick) {
    int clicks = 0;
    button("Play", {0, 0}, {100, 50}, clicks);
    down({240, 400});
    step();
    up({400, 700});
    step();
    EXPECT_EQ(clicks, 0);
    // A press that began outside and is released on the button is not a click either.
    down({400, 700});
    step();
    up({240, 400});
    step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(surface->downs, 1);
}

TEST_F(PointerTest, HiddenAndUnusableButtonsDoNotClick) {
    int hiddenClicks = 0, disabledClicks = 0;
    auto& hidden = button("Hidden", {0, 200}, {100, 50}, hiddenClicks);
    hidden.object()->setShown(false);
    auto& disabled = button("Disabled", {0, -200}, {100, 50}, disabledClicks);
    disabled.setInteractable(false);
    EXPECT_EQ(disabled.graphic()->tint(), disabled.disabledColor);

    tap({240, 600});
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(surface->downs, 1) << "a hidden button lets the tap through";

    tap({240, 200});
    EXPECT_EQ(disabledClicks, 0);
    EXPECT_EQ(surface->downs, 1) << "an unusable button still blocks the touch surface";

    // A button under a hidden parent is hidden too; a disabled component is not usable.
    disabled.setInteractable(true);
    disabled.setEnabled(false);
    tap({240, 200});
    EXPECT_EQ(disabledClicks, 0);
    disabled.setEnabled(true);
    tap({240, 200});
    EXPECT_EQ(disabledClicks, 1);

    // A graphic that is not a raycast target catches nothing.
    hidden.object()->setShown(true);
    hidden.object()->get<UiImage>()->raycastTarget = false;
    tap({240, 600});
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(surface->downs, 2);
}

TEST_F(PointerTest, TopmostSiblingAndCanvasWin) {
    int below = 0, above = 0, child = 0;
    auto& first = button("Below", {0, 0}, {200, 200}, below);
    button("Above", {50, 0}, {200, 200}, above);
    tap({240, 400});  // inside both: the later sibling is on top
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    tap({150, 400});  // only inside the first
    EXPECT_EQ(below, 1);

    // A label over a button passes the tap to its button (the nearest enclosing handler).
    auto& label = box("Label", first.object(), {-50, 0}, {50, 20});
    label.object()->add<UiText>().text = "Go";
    EXPECT_EQ(ui().graphicAt({170, 400}), label.object()->get<UiText>());
    tap({170, 400});
    EXPECT_EQ(below, 2);

    // A child button inside a button takes its own taps.
    button("Child", {-80, 80}, {20, 20}, child, first.object());
    tap({160, 480});
    EXPECT_EQ(child, 1);
    EXPECT_EQ(below, 2);

    // A canvas with a higher sorting order covers this one, whichever was created first.
    auto& popupRoot = rt.create("Popup");
    popupRoot.add<UiCanvas>().sortingOrder = -1;
    int popup = 0;
    button("Cover", {0, 0}, {480, 800}, popup, &popupRoot);
    tap({150, 400});
    EXPECT_EQ(popup, 0) << "the popup canvas is below";
    EXPECT_EQ(below, 3);
    popupRoot.get<UiCanvas>()->sortingOrder = 10;
    tap({150, 400});
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(below, 3);
}

TEST_F(PointerTest, ClickListenersMayDestroyTheirButton) {
    int clicks = 0;
    auto& b = button("Once", {0, 0}, {100, 50}, clicks);
    b.addClickListener([&b] { b.object()->destroy(); });
    tap({240, 400});
    EXPECT_EQ(clicks, 1);
    tap({240, 400});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface->downs, 1);
}

TEST_F(PointerTest, WorksOnAScaledWindow) {
    rt.input().setScreenSize({1080, 1920});
    int clicks = 0;
    // Bottom-right corner button, 60 × 60 canvas units.
    rect("Corner", nullptr, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 60}).object()->add<UiImage>();
    auto& b = root->findChild("Corner")->add<UiButton>();
    b.addClickListener([&] { ++clicks; });
    float s = canvas->scaleFactor();
    tap({1080 - 30 * s, 30 * s});
    EXPECT_EQ(clicks, 1);
    tap({1080 - 70 * s, 30 * s});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, EachPointerIsTakenOnItsOwn) {
    int clicks = 0;
    button("Jump", {0, 0}, {100, 50}, clicks);
    down({50, 50}, 0);   // the primary pointer steers on the touch surface
    down({240, 400}, 1); // a second finger presses the button
    step();
    EXPECT_FALSE(ui().pointerTakenByUi(0));
    EXPECT_TRUE(ui().pointerTakenByUi(1));
    EXPECT_FALSE(ui().pointerTakenByUi());
    EXPECT_FALSE(ui().pointerTakenByUi(7)) << "an unknown pointer is nobody's";
    up({240, 400}, 1);
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface->downs, 1);
    up({50, 50}, 0);
    step();
    EXPECT_EQ(surface->ups, 1);
}
