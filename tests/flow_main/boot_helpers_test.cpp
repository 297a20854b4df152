// The small boot helpers: the debug overlay's line limit and the label that sizes its background.
#include "flow/auto_scale_ui_label.h"
#include "flow/debug_controller.h"
#include "game_fixture.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace {

class BootHelpers : public GameFixture {
protected:
    // This initializer calls MakeCanvas, which uses rt; that works because rt belongs to the base
    // class and is built before this member.
    engine::SceneObject& canvas = MakeCanvas();
    engine::SceneObject& MakeCanvas() {
        engine::SceneObject& c = rt.create("Canvas");
        c.add<engine::UiCanvas>();
        c.add<engine::UiRect>();
        return c;
    }
};

TEST_F(BootHelpers, DebugOverlayKeepsItsLast30Lines) {
    engine::SceneObject& obj = rt.create("Debug", &canvas);
    auto& text = obj.add<engine::UiText>();
    auto& debug = obj.addWith<DebugController>([&](DebugController& d) { d.textDebug = &text; });
    std::string lines;
    // Joins 31 lines with 30 newlines and none at the end, so the limit of 30 is passed by exactly
    // one line.
    for (int i = 1; i <= 31; ++i) lines += (i > 1 ? "\n" : "") + std::string("line ") + std::to_string(i);
    text.text = lines;
    debug.ClearText();
    EXPECT_EQ(text.text.substr(0, 7), "line 2\n");
    EXPECT_EQ(text.text.substr(text.text.size() - 7), "line 31");
    // Thirty lines have 29 newlines between them.
    EXPECT_EQ(std::count(text.text.begin(), text.text.end(), '\n'), 29);
    const std::string thirty = text.text;
    debug.ClearText();
    EXPECT_EQ(text.text, thirty) << "30 lines are left alone";
}

TEST_F(BootHelpers, DebugOverlayTrimsOnItsOwnEveryThreeSeconds) {
    engine::SceneObject& obj = rt.create("Debug", &canvas);
    auto& text = obj.add<engine::UiText>();
    obj.addWith<DebugController>([&](DebugController& d) { d.textDebug = &text; });
    // No frame has run yet, so the controller has to publish its text while it is being added.
    EXPECT_EQ(Modules::textDebug.get(), &text);
    Frame();
    // Fifty more newlines, far over the 29 that a trimmed text may hold; ClearText isn't called
    // here, so only the controller's own timer can cut them.
    for (int i = 0; i < 50; ++i) text.text += "\nlog " + std::to_string(i);
    Seconds(3.1f);
    EXPECT_LE(std::count(text.text.begin(), text.text.end(), '\n'), 29);
}

TEST_F(BootHelpers, LabelBackgroundGrowsWithTheText) {
    engine::SceneObject& back = rt.create("Back", &canvas);
    auto& backRect = back.addWith<engine::UiRect>([](engine::UiRect& r) { r.sizeDelta = {130, 40}; });
    engine::SceneObject& label = rt.create("Label", &back);
    auto& labelRect = label.addWith<engine::UiRect>([](engine::UiRect& r) { r.sizeDelta = {110, 30}; });
    auto& text = label.add<engine::UiText>();
    text.text = "abc";
    label.addWith<AutoScaleUILabel>([&](AutoScaleUILabel& a) { a.background = &backRect; });
    Frames(2);
    // The width is 100 plus 7 per narrow character: 121 for "abc", with the label 20 narrower at
    // 101.
    EXPECT_FLOAT_EQ(backRect.size().x, 100 + 3 * 7);
    EXPECT_FLOAT_EQ(labelRect.size().x, 100 + 3 * 7 - 20);
    text.text = "Привет";  // six characters, twelve bytes
    Frame();
    // Characters count, not bytes: 142 here, where twelve bytes would give 184.
    EXPECT_FLOAT_EQ(backRect.size().x, 100 + 6 * 7);
    EXPECT_FLOAT_EQ(labelRect.size().y, backRect.size().y);
    text.text = "無料でカギ!";  // five wide characters and a narrow one
    Frame();
    // A wide character counts as two narrow ones, so 5 * 2 + 1 = 11 units and a width of 177.
    EXPECT_FLOAT_EQ(backRect.size().x, 100 + 11 * 7);
}

}  // namespace
