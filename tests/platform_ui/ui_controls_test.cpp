/*
 * Drives a slider, a scroll view and a text input with simulated pointer and key events and checks
 * the state they end in. The fixtures build their controls on the 480 by 800 canvas of UiFixture,
 * where one window pixel is one canvas unit, and collect callbacks in a member for the tests to
 * count. Events are only queued until a frame runs: tap() and drag() step frames themselves, while
 * bare down(), move(), up() and key pushes need a step() before the result is read.
 */
#include <string>
#include <vector>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_content_size_fitter.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_input.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

struct SliderTest : UiFixture {
    UiSlider* slider = nullptr;
    UiRect* fill = nullptr;
    UiRect* handle = nullptr;
    std::vector<float> changes;
    void SetUp() override {
        UiFixture::SetUp();
        // 200 wide track centred on the screen: x 140..340.
        auto& track = box("Slider", nullptr, {0, 0}, {200, 20});
        track.object()->add<UiImage>();
        // Anchors from 0 to 1 with no extra size make the fill cover the track, so moving its
        // anchors is enough to show a value.
        fill = &rect("Fill", track.object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill->object()->add<UiImage>();
        handle = &box("Handle", track.object(), {0, 0}, {20, 30});
        handle->object()->add<UiImage>();
        slider = &track.object()->add<UiSlider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.push_back([this](float v) { changes.push_back(v); });
    }
};

}  // namespace

TEST_F(SliderTest, DragAlongTheTrackSetsTheValue) {
    // The press at x 160 is on the track, outside the 20 wide handle that rests around x 140. The
    // release at x 290 is 150 into the 200 wide track, hence 0.75; the small change in y has no
    // effect.
    drag({160, 400}, {290, 405});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax.x, 0.75f, 1e-4f);
    EXPECT_NEAR(handle->rectInCanvas().center().x, 290, 1e-3f);

    // Past the end it stops at the maximum; a press on the track jumps there.
    drag({290, 400}, {460, 400});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // (190 - 140) / 200 = 0.25.
    tap({190, 400});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
}

TEST_F(SliderTest, WholeNumbersRangeAndDirection) {
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    // Rounds to 60, so the normalized value is 60 / 100 and not 0.604.
    slider->setValue(60.4f);
    EXPECT_FLOAT_EQ(slider->value(), 60);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.6f);
    // Emptied so that the checks below see only notifications from the calls that follow.
    changes.clear();
    slider->setValue(60);
    EXPECT_TRUE(changes.empty()) << "an unchanged value notifies nobody";
    // This one does change the value, from 60 to 10, and must still stay silent.
    slider->setValueWithoutNotify(10);
    EXPECT_TRUE(changes.empty());

    slider->direction = UiSlider::Direction::rightToLeft;
    tap({190, 400});  // a quarter from the left is three quarters along a right-to-left slider
    EXPECT_FLOAT_EQ(slider->value(), 75);
    // The fill now grows from the right end: it covers the last three quarters of the track, from
    // 1 - 0.75 to 1.
    EXPECT_NEAR(fill->anchorMin.x, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);

    slider->setInteractable(false);
    // An interactive slider would go to 5 here, as x 330 is 10 units from the right end of 200.
    tap({330, 400});
    EXPECT_FLOAT_EQ(slider->value(), 75);
}

namespace {

// A vertical list of ten 100-high rows in a 300-high viewport, starting at the top.
struct ScrollTest : UiFixture {
    UiScrollView* view = nullptr;
    UiRect* content = nullptr;
    int rowClicks = 0;
    void SetUp() override {
        UiFixture::SetUp();
        auto& sv = box("Scroll", nullptr, {0, 0}, {200, 300});  // y 250..550
        sv.object()->add<UiImage>();
        // Anchor and pivot both sit on the top edge, so the height added by the fitter extends
        // downwards and the list starts at its first row.
        content = &rect("Content", sv.object(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto& group = content->object()->add<UiLayoutGroup>();
        group.childForceExpandHeight = false;
        content->object()->add<UiContentSizeFitter>();
        for (int i = 0; i < 10; ++i) {
            // The 10 by 10 size is only a start: the layout group sets the row's width and height.
            auto& row = box(("Row" + std::to_string(i)).c_str(), content->object(), {0, 0}, {10, 10});
            row.object()->add<UiLayoutElement>().preferredHeight = 100;
            row.object()->add<UiImage>();
            row.object()->add<UiButton>().addClickListener([this] { ++rowClicks; });
        }
        view = &sv.object()->add<UiScrollView>();
        view->content = content;
        view->horizontal = false;
        // Lays out the rows now, so a test can read real sizes before its first frame.
        ui().rebuildLayouts();
    }
    // Is 550 when the list is at its top and rises as it scrolls towards its end.
    float contentTop() { return content->rectInCanvas().max().y; }
    // Runs 120 frames of 1/60 s by default, two seconds for a spring or glide to finish.
    void settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) step();
    }
};

}  // namespace

TEST_F(ScrollTest, DragMovesContentAndCancelsTheRowTap) {
    EXPECT_FLOAT_EQ(content->size().y, 1000);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1) << "the list starts at its top";
    // Without inertia the content stays exactly where the finger leaves it, so positions can be
    // compared closely.
    view->inertia = false;
    drag({240, 300}, {240, 450});
    EXPECT_NEAR(contentTop(), 550 + 150, 1e-3f);
    EXPECT_EQ(rowClicks, 0) << "a drag is not a tap on the row under the finger";
    // The scrollable range is 1000 - 300 = 700, and 1 stands for the top, so 150 scrolled leaves
    // about 0.786.
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1 - 150.0f / 700.0f, 1e-4f);

    // A short tap still reaches the row.
    tap({240, 400});
    EXPECT_EQ(rowClicks, 1);

    view->setVerticalNormalizedPosition(0);
    // At position 0 the lower edge of the content meets the lower edge of the viewport, y 250.
    EXPECT_NEAR(content->rectInCanvas().min.y, 250, 1e-3f);
}

TEST_F(ScrollTest, ElasticPullSpringsBackAndClampedNeverLeaves) {
    view->inertia = false;
    // Pulling the top of the list down by 200 moves it less than 200 (resistance) ...
    down({240, 300});
    step();
    // The finger first goes up, an ordinary scroll within bounds, before the move to y 100 takes
    // it past the press point.
    for (int y = 320; y <= 500; y += 20) {
        move({240, static_cast<float>(y)});
        step();
    }
    // Dragging down at the top: the content is pulled below its bound.
    move({240, 100});
    step();
    float pulled = 550 - contentTop();
    EXPECT_GT(pulled, 0);
    // Counted from the press at y 300 the finger is 200 lower, so content that followed it without
    // resistance would be pulled by the full 200.
    EXPECT_LT(pulled, 200);
    up({240, 100});
    step();
    // Inertia is off, so only the spring can bring the content back.
    settle();
    EXPECT_NEAR(contentTop(), 550, 0.5f) << "springs back after release";
    EXPECT_NEAR(view->overshoot().y, 0, 0.5f);

    // Elasticity 0 snaps back at once (the list does not spring).
    view->elasticity = 0;
    drag({240, 450}, {240, 300});
    step();
    EXPECT_NEAR(contentTop(), 550, 1e-3f);

    view->movementType = UiScrollView::Movement::clamped;
    down({240, 450});
    step();
    move({240, 250});
    step();
    // Checked while the finger is still down: a clamped list must not leave its bound even during
    // the pull.
    EXPECT_NEAR(contentTop(), 550, 1e-3f);
    up({240, 250});
    step();
    // The finger travels 1200, well over the range of 700, and ends above the window, yet the list
    // stops with its last row at the viewport's lower edge.
    drag({240, 300}, {240, 1500}, 10);  // far past the bottom end
    EXPECT_NEAR(content->rectInCanvas().min.y, 250, 1e-3f);
}

TEST_F(ScrollTest, InertiaGlidesAfterReleaseAndStopsWithoutDeceleration) {
    // Four steps over 100 units give 25 per frame, so the finger is still moving quickly just
    // before it lifts.
    drag({240, 300}, {240, 400}, 4);
    float afterRelease = contentTop();
    settle(10);
    EXPECT_GT(contentTop(), afterRelease + 1) << "keeps moving up after the finger lifts";
    // Ten more seconds, after which the velocity has to be zero and not merely small.
    settle(600);
    EXPECT_FLOAT_EQ(view->velocity().y, 0);
    // 550 + 700 is the content's top edge when the list is scrolled to its end.
    EXPECT_LE(contentTop(), 550 + 700 + 0.5f);

    view->decelerationRate = 0;
    // Back to the top, so that the second drag has room to move and no bound is what stops it.
    view->setVerticalNormalizedPosition(1);
    drag({240, 300}, {240, 400}, 4);
    float stopped = contentTop();
    settle(10);
    EXPECT_FLOAT_EQ(contentTop(), stopped);
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreClippedAndUntappable) {
    // Row 3 spans y 150..250 in canvas units: below the viewport.
    tap({240, 200});
    EXPECT_EQ(rowClicks, 0);
    // A tap on a clipped row must not count as taken by the UI either.
    EXPECT_FALSE(ui().pointerTakenByUi(0));
    const auto& list = ui().collectDrawList();
    int clippedRows = 0;
    for (const auto& item : list)
        if (item.clipped) {
            ++clippedRows;
            expectNear(item.clipRect.min, {140, 250});
            expectNear(item.clipRect.size, {200, 300});
        }
    // Three 100-high rows fill the 300-high viewport exactly; the scroll view's own image is not
    // clipped and so is not counted.
    EXPECT_EQ(clippedRows, 3) << "rows wholly outside the viewport are not drawn";

    // Scrolled by 150, rows 1 to 4 show (row 1 and row 4 in part).
    view->inertia = false;
    // The viewport now shows 150 to 450 of the content: half of row 1, rows 2 and 3, and half of
    // row 4.
    drag({240, 300}, {240, 450});
    clippedRows = 0;
    for (const auto& item : ui().collectDrawList()) clippedRows += item.clipped ? 1 : 0;
    EXPECT_EQ(clippedRows, 4);
}

namespace {

struct TextInputTest : UiFixture {
    UiTextInput* input = nullptr;
    UiText* shown = nullptr;
    UiText* placeholder = nullptr;
    std::vector<std::string> ended;
    void SetUp() override {
        UiFixture::SetUp();
        auto& field = box("Name", nullptr, {0, 0}, {300, 40});
        field.object()->add<UiImage>();
        auto& t = rect("Text", field.object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        shown = &t.object()->add<UiText>();
        auto& p = rect("Placeholder", field.object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        placeholder = &p.object()->add<UiText>();
        placeholder->text = "Enter name...";
        input = &field.object()->add<UiTextInput>();
        // The input writes its text into this component and switches the placeholder on only while
        // the text is empty.
        input->textComponent = shown;
        input->placeholder = placeholder;
        input->characterLimit = 8;
        input->onEndEdit.push_back([this](const std::string& s) { ended.push_back(s); });
    }
};

}  // namespace

TEST_F(TextInputTest, TypedTextUpToTheLimit) {
    ui().keys().pushText("ignored");
    step();
    EXPECT_EQ(input->text(), "") << "typing with nothing focused changes nothing";

    tap({240, 400});
    ASSERT_TRUE(input->focused());
    EXPECT_EQ(ui().focusedInput(), input);
    // Both pushes are handled in one frame and joined in order; of the 12 characters the limit of
    // 8 keeps "Zorvik r".
    ui().keys().pushText("Zorvik");
    ui().keys().pushText(" rocks");
    step();
    EXPECT_EQ(input->text(), "Zorvik r");
    EXPECT_EQ(shown->text, "Zorvik r");
    EXPECT_FALSE(placeholder->enabled());

    // The limit counts characters, not bytes; backspace removes a whole character.
    ui().keys().pushBackspace();
    ui().keys().pushBackspace();
    // The two backspaces leave 6 characters, so two of these three fit. Each takes two bytes,
    // which makes the result 10 bytes long but still 8 characters.
    ui().keys().pushText("\xC3\xA9\xC3\xA9\xC3\xA9");  // "ééé"
    step();
    EXPECT_EQ(input->text(), "Zorvik\xC3\xA9\xC3\xA9");
    ui().keys().pushBackspace();
    // Keys are handled in the order pushed: the backspace before Enter still counts, and the text
    // after it finds no focused input.
    ui().keys().pushEnter();
    ui().keys().pushText("late");
    step();
    EXPECT_EQ(input->text(), "Zorvik\xC3\xA9");
    EXPECT_FALSE(input->focused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "Zorvik\xC3\xA9");
}

TEST_F(TextInputTest, TapElsewhereEndsEditingAndPlaceholderReturns) {
    tap({240, 400});
    ui().keys().pushText("ab");
    step();
    // The field spans y 380 to 420, so this tap misses it, takes the focus away and reports the
    // end of editing once.
    tap({240, 100});
    EXPECT_FALSE(input->focused());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(ui().focusedInput(), nullptr);

    input->setText("");
    EXPECT_TRUE(placeholder->enabled());
    // Text set from code is cut to the limit just like typed text.
    input->setText("a much longer name");
    EXPECT_EQ(input->text(), "a much l");

    input->setInteractable(false);
    tap({240, 400});
    EXPECT_FALSE(input->focused());
}

TEST_F(SliderTest, TemplateCopiesKeepTheirOwnWiring) {
    // A row template with a button and a slider whose parts point inside the template.
    auto& tpl = rt.createTemplate("Row");
    auto& tplRect = tpl.add<UiRect>();
    tplRect.sizeDelta = {200, 20};
    tpl.add<UiImage>();
    auto& fillObj = rt.create("Fill", &tpl);
    auto& tplFill = fillObj.add<UiRect>();
    tplFill.stretchToParent();
    auto& tplSlider = tpl.add<UiSlider>();
    // The pointer leads to a child of the template. A copy has to point at its own child instead,
    // or all copies would move the same fill.
    tplSlider.fillRect = &tplFill;

    auto& copy = rt.copy(tpl, root);
    // Puts the copy at y 600, 200 above the fixture's slider, so the tap below can reach only the
    // copy.
    copy.setLocalPosition({0, 200, 0});
    auto* copied = copy.get<UiSlider>();
    ASSERT_NE(copied, nullptr);
    auto* copiedFill = copy.findChild("Fill")->get<UiRect>();
    EXPECT_EQ(copied->fillRect.get(), copiedFill);
    tap({290, 600});
    EXPECT_NEAR(copied->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(copiedFill->anchorMax.x, 0.75f, 1e-4f);
    // A pointer still leading to the template would have set this anchor to 0.75.
    EXPECT_FLOAT_EQ(tplFill.anchorMax.x, 1) << "the template is untouched";
    EXPECT_FLOAT_EQ(slider->value(), 0) << "the slider below the copy is untouched";
}
