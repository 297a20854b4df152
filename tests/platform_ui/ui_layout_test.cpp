#include "platform/ui/ui_content_size_fitter.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

struct LayoutTest : UiFixture {
    UiRect* content = nullptr;
    UiLayoutGroup* group = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        // A list panel anchored to the top of the screen, 300 wide.
        content = &rect("Content", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 600});
        group = &content->object()->add<UiLayoutGroup>();
        group->padding = {10, 20, 15, 5};
        group->spacing = 4;
        group->childForceExpandHeight = false;
    }
    UiRect& row(const char* name, float preferredHeight) {
        auto& r = box(name, content->object(), {0, 0}, {50, 50});
        r.object()->add<UiLayoutElement>().preferredHeight = preferredHeight;
        return r;
    }
};

}  // namespace

TEST_F(LayoutTest, VerticalGroupStacksRowsByPreferredHeight) {
    auto& a = row("A", 80);
    auto& b = row("B", 160);
    auto& hidden = row("Hidden", 999);
    hidden.object()->setShown(false);
    auto& ignored = row("Ignored", 999);
    ignored.object()->get<UiLayoutElement>()->ignoreLayout = true;
    auto& c = row("C", 80);
    ui().rebuildLayouts();

    float top = 800 - 15;  // canvas top minus the top padding
    float left = 240 - 150 + 10;
    UiRectF ra = a.rectInCanvas(), rb = b.rectInCanvas(), rc = c.rectInCanvas();
    expectNear(ra.min, {left, top - 80});
    expectNear(ra.size, {270, 80});  // width forced to the inner width (300 − 10 − 20)
    expectNear(rb.min, {left, top - 80 - 4 - 160});
    expectNear(rb.size, {270, 160});
    expectNear(rc.min, {left, top - 80 - 4 - 160 - 4 - 80});
    // Ignored and hidden rows keep their own placement.
    expectNear(ignored.size(), {50, 50});

    // A row growing in steps (an expandable row) pushes the next ones down on the next layout.
    b.object()->get<UiLayoutElement>()->preferredHeight = 168;
    step();
    expectNear(c.rectInCanvas().min, {left, top - 80 - 4 - 168 - 4 - 80});
}

TEST_F(LayoutTest, FitterGrowsContentToItsRows) {
    content->object()->add<UiContentSizeFitter>();  // vertical preferred fit
    row("A", 80);
    row("B", 160);
    ui().rebuildLayouts();
    EXPECT_FLOAT_EQ(content->size().y, 15 + 80 + 4 + 160 + 5);
    EXPECT_FLOAT_EQ(content->size().x, 300);
    auto sizes = group->sizes(1, ui().textMeasurer());
    EXPECT_FLOAT_EQ(sizes.preferred, 264);
    // The content keeps its top edge while growing downwards.
    EXPECT_FLOAT_EQ(content->rectInCanvas().max().y, 800);
}

TEST_F(LayoutTest, FlexibleRowsShareLeftoverSpace) {
    group->padding = {};
    group->spacing = 0;
    auto& fixed = row("Fixed", 100);
    auto& flex1 = row("Flex1", 100);
    auto& flex3 = row("Flex3", 100);
    flex1.object()->get<UiLayoutElement>()->flexibleHeight = 1;
    flex3.object()->get<UiLayoutElement>()->flexibleHeight = 3;
    ui().rebuildLayouts();
    // 600 − 300 preferred leaves 300: a quarter and three quarters.
    EXPECT_FLOAT_EQ(fixed.size().y, 100);
    EXPECT_FLOAT_EQ(flex1.size().y, 175);
    EXPECT_FLOAT_EQ(flex3.size().y, 325);

    // Too little room: sizes shrink from preferred towards min.
    for (auto* r : {&fixed, &flex1, &flex3}) r->object()->get<UiLayoutElement>()->minHeight = 50;
    content->sizeDelta.y = 225;  // halfway between total min 150 and total preferred 300
    ui().rebuildLayouts();
    EXPECT_FLOAT_EQ(fixed.size().y, 75);
    EXPECT_FLOAT_EQ(flex3.size().y, 75);
}

TEST_F(LayoutTest, UncontrolledChildrenKeepSizeAndFollowAlignment) {
    group->padding = {};
    group->spacing = 0;
    group->controlChildWidth = false;
    group->controlChildHeight = false;
    group->childAlignment = UiAlignment::lowerRight;
    auto& a = box("A", content->object(), {0, 0}, {40, 30});
    auto& b = box("B", content->object(), {0, 0}, {60, 50});
    ui().rebuildLayouts();
    // Bottom-right: the stack of 80 sits at the bottom of the 600-high panel, right-aligned.
    float bottom = 800 - 600;
    expectNear(b.rectInCanvas().min, {390 - 60, bottom});
    expectNear(a.rectInCanvas().min, {390 - 40, bottom + 50});
    expectNear(a.size(), {40, 30});
}

TEST_F(LayoutTest, HorizontalGroupAndTextPreferredSize) {
    group->axis = UiLayoutGroup::Axis::horizontal;
    group->padding = {};
    group->spacing = 10;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = true;
    auto& label = box("Label", content->object(), {0, 0}, {10, 10});
    auto& text = label.object()->add<UiText>();
    text.text = "<color=green>Rate</color> it";  // 7 visible characters
    text.fontSize = 20;
    auto& icon = row("Icon", 40);
    icon.object()->get<UiLayoutElement>()->preferredWidth = 64;
    ui().rebuildLayouts();
    EXPECT_NEAR(label.size().x, 7 * 0.55f * 20, 1e-3f);
    EXPECT_FLOAT_EQ(label.size().y, 600);  // force-expanded across
    EXPECT_NEAR(icon.rectInCanvas().min.x, 90 + 77 + 10, 1e-3f);
    EXPECT_FLOAT_EQ(icon.size().x, 64);
}
