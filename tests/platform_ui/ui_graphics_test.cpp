/*
 * Pins down the numbers behind drawing: what a fill leaves of an image, how a gradient colours a
 * point, how large a text is estimated to be, and how a canvas tree becomes an ordered draw list.
 * Most tests use a lone component and need no runtime; image parts and gradient points are given
 * there as fractions of the rect, with the origin at the bottom left. The last test builds a scene
 * through UiFixture and checks the collected items in window pixels.
 */
#include "platform/ui/gradient.h"
#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

using namespace engine;

TEST(UiImageFill, LinearFillsCutQuadAndSprite) {
    UiImage img;
    img.type = UiImage::Type::filled;
    // The setter clamps to the range 0 to 1.
    img.setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img.fillAmount(), 1);
    img.setFillAmount(0.25f);

    struct Case {
        UiImage::FillMethod method;
        int origin;
        // Holds the lower left corner and the size, not two corners: the right-hand quarter is
        // {0.75, 0} with size {0.25, 1}.
        UiRectF quad;
    } cases[] = {
        {UiImage::FillMethod::horizontal, 0, {{0, 0}, {0.25f, 1}}},
        {UiImage::FillMethod::horizontal, 1, {{0.75f, 0}, {0.25f, 1}}},
        {UiImage::FillMethod::vertical, 0, {{0, 0}, {1, 0.25f}}},
        {UiImage::FillMethod::vertical, 1, {{0, 0.75f}, {1, 0.25f}}},
    };
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        // Origin 0 fills from the left or the bottom, 1 from the right or the top.
        img.fillOrigin = c.origin;
        UiImage::Part part = img.drawnPart({200, 20});
        expectNear(part.quad.min, c.quad.min);
        expectNear(part.quad.size, c.quad.size);
        expectNear(part.uv.min, c.quad.min);  // no aspect fitting: quad and sprite cut alike
        expectNear(part.uv.size, c.quad.size);
        EXPECT_EQ(img.fillShows(c.quad.center()), true);
    }
    // With nothing filled, even a point right beside the origin corner is hidden.
    img.setFillAmount(0);
    EXPECT_FALSE(img.fillShows({0.01f, 0.01f}));
}

TEST(UiImageFill, RadialFillSweepsFromItsOrigin) {
    UiImage img;
    img.type = UiImage::Type::filled;
    img.fillMethod = UiImage::FillMethod::radial360;
    img.fillOrigin = 2;  // from the top
    img.fillClockwise = true;
    img.setFillAmount(0.25f);  // the top-right quarter
    // Seen from the centre, this point lies about 14 degrees clockwise from the top and the next
    // about 76, both inside the 90 degree sweep. The two after them, at about 104 and 346 degrees,
    // fall just outside it on either side.
    EXPECT_TRUE(img.fillShows({0.6f, 0.9f}));
    EXPECT_TRUE(img.fillShows({0.9f, 0.6f}));
    EXPECT_FALSE(img.fillShows({0.9f, 0.4f}));
    EXPECT_FALSE(img.fillShows({0.4f, 0.9f}));
    img.fillClockwise = false;  // the top-left quarter
    EXPECT_TRUE(img.fillShows({0.4f, 0.9f}));
    EXPECT_FALSE(img.fillShows({0.6f, 0.9f}));
    img.setFillAmount(1);
    EXPECT_TRUE(img.fillShows({0.5f, 0.1f}));
    img.type = UiImage::Type::simple;
    img.setFillAmount(0);
    EXPECT_TRUE(img.fillShows({0.5f, 0.5f})) << "only filled images are cut";
}

TEST(UiImageFill, PreserveAspectCentresTheSprite) {
    UiImage img;
    img.sprite = Sprite::solid("Square", Color::white(), 10, 10);
    img.preserveAspect = true;
    // The square sprite fits the 200 by 100 rect as 100 by 100. That leaves 50 on each side, so
    // the quad starts at 0.25 and is 0.5 wide. The sprite is scaled, not cropped, so its uv stays
    // whole.
    UiImage::Part part = img.drawnPart({200, 100});
    expectNear(part.quad.min, {0.25f, 0});
    expectNear(part.quad.size, {0.5f, 1});
    expectNear(part.uv.size, {1, 1});
}

TEST(UiGradient, BlendsFromEndAtBottomToStartAtTop) {
    Gradient g;
    g.startColor = {1, 0, 0, 1};
    g.endColor = {0, 0, 1, 1};
    EXPECT_EQ(g.colorAt(0), g.endColor);
    EXPECT_EQ(g.colorAt(1), g.startColor);
    Color mid = g.colorAt(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    // The offset moves the blend upwards: 0.75 now gets the colour that 0.5 had, and 0.1 falls
    // below the start of the blend.
    g.offset = 0.25f;
    EXPECT_FLOAT_EQ(g.colorAt(0.75f).r, 0.5f);
    EXPECT_EQ(g.colorAt(0.1f), g.endColor) << "clamped below";

    g.offset = 0;
    EXPECT_EQ(g.vertexColor(Color::white(), {0.9f, 1}), g.startColor);  // vertical reads y
    g.mode = Gradient::Mode::horizontal;
    EXPECT_EQ(g.vertexColor(Color::white(), {0, 1}), g.endColor);       // horizontal reads x
    g.replaceColor = false;
    // Without replacement the gradient multiplies the vertex colour, alpha included: grey 0.5
    // times red keeps only 0.5 of red. The point has x 1, hence the start colour, and its y of 0
    // is not read.
    Color tinted = g.vertexColor({0.5f, 0.5f, 0.5f, 0.5f}, {1, 0});
    EXPECT_EQ(tinted, (Color{0.5f, 0, 0, 0.5f}));
}

TEST(UiTextMeasure, EstimateCountsCodePointsAndLines) {
    EstimatingTextMeasurer m;
    // At size 20 the estimate is 0.55 × 20 = 11 per character and 1.2 × 20 = 24 per line. A last
    // argument of 0 to measure() means no wrapping.
    TextStyle st{"Body", 20, 1, true};
    expectNear(m.measure("abcd", st, 0), {4 * 11, 24});
    expectNear(m.measure("\xD0\x9F\xD1\x80\xD0\xB8", st, 0), {3 * 11, 24});  // three Cyrillic letters
    // The widest line sets the width, here the four characters of "cdef".
    expectNear(m.measure("ab\ncdef", st, 0), {4 * 11, 48});
    expectNear(m.measure("<color=lime>HOVERBOARD</color>", st, 0), {10 * 11, 24});
    st.richText = false;
    // With rich text off the tags are ordinary characters, so all 8 count.
    EXPECT_FLOAT_EQ(m.measure("<b>x</b>", st, 0).x, 8 * 11);
    st.richText = true;
    // Wrapping at 5 characters: "one two three" → "one", "two", "three".
    expectNear(m.measure("one two three", st, 5 * 11), {5 * 11, 72});
    // A word longer than the line breaks by characters.
    expectNear(m.measure("abcdefghij", st, 4 * 11), {4 * 11, 72});
    st.lineSpacing = 2;
    EXPECT_FLOAT_EQ(m.measure("a", st, 0).y, 48);
    // A "<" that opens no tag has to survive, as in "<3".
    EXPECT_EQ(stripRichText("<color=green>Rate</color> and <i>review</i>. <3"), "Rate and review. <3");
}

TEST(UiTextMeasure, BestFitPicksLargestSizeThatFits) {
    EstimatingTextMeasurer m;
    UiText t;
    t.text = "SCORE 12345";  // 11 characters
    t.fontSize = 30;
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {100, 40}), 30) << "no best fit: the set size";
    t.bestFit = true;
    t.bestFitMinSize = 8;
    t.bestFitMaxSize = 40;
    // Lets the text run on in one line, so it is the width that limits the size and not wrapping.
    t.horizontalOverflow = UiText::HorizontalOverflow::overflow;
    // 11 × 0.55 × s <= 100 → s <= 16.5.
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {100, 40}), 16);
    // Even at size 8 the text needs 11 × 0.55 × 8 = 48.4, far more than 10.
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {10, 40}), 8) << "nothing fits: the min size";
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {1000, 1000}), 40);
    // The size found before is only where the search starts: a text that grows or shrinks in the
    // same box gets its own size.
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {100, 40}), 16);
    t.text = "SCORE 1234567";  // 13 × 0.55 × s <= 100 → s <= 13.98
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {100, 40}), 13);
    t.text = "SCORE 1";  // 7 × 0.55 × s <= 100 → s <= 25.97
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {100, 40}), 25);
    // Asking again with nothing changed must give the same size, although the search now starts
    // from 25.
    EXPECT_FLOAT_EQ(t.resolvedFontSize(m, {100, 40}), 25);
}

TEST_F(UiFixture, DrawListFollowsCanvasOrderThenHierarchy) {
    // The canvas stays 480 by 800 units, so every expected pixel value below is a canvas value
    // times 2.
    rt.input().setScreenSize({960, 1600});  // scale 2
    auto& panel = box("Panel", nullptr, {0, 0}, {200, 100});
    auto& bg = panel.object()->add<UiImage>();
    bg.color = {1, 0, 0, 1};
    auto& title = box("Title", panel.object(), {0, 20}, {180, 30});
    auto& text = title.object()->add<UiText>();
    text.text = "Hello";
    text.fontSize = 24;
    auto& grad = title.object()->add<Gradient>();
    auto& hidden = box("Hidden", panel.object(), {0, 0}, {10, 10});
    hidden.object()->add<UiImage>();
    // Must leave no item in the list, which is why four are expected and not five.
    hidden.object()->setShown(false);
    auto& bar = box("Bar", panel.object(), {0, -20}, {100, 10});
    auto& barImage = bar.object()->add<UiImage>();
    barImage.type = UiImage::Type::filled;
    barImage.setFillAmount(0.5f);

    auto& overlayRoot = rt.create("Overlay");
    overlayRoot.add<UiCanvas>().sortingOrder = 5;
    auto& cover = rect("Cover", &overlayRoot, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& coverImage = cover.object()->add<UiImage>();
    overlayRoot.setSiblingIndex(0);  // first root, yet drawn last by its order

    const auto& list = ui().collectDrawList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].image, &bg);
    EXPECT_EQ(list[1].text, &text);
    EXPECT_EQ(list[2].image, &barImage);
    EXPECT_EQ(list[3].image, &coverImage);
    EXPECT_EQ(list[3].canvasOrder, 5);

    EXPECT_EQ(list[0].color, bg.color);
    // The panel is centred at (240, 400). Corner 0 is its lower left and corner 2 its upper right.
    expectNear(list[0].corners[0], {(240 - 100) * 2.0f, (400 - 50) * 2.0f});
    expectNear(list[0].corners[2], {(240 + 100) * 2.0f, (400 + 50) * 2.0f});
    EXPECT_EQ(list[1].kind, UiDrawItem::Kind::text);
    EXPECT_FLOAT_EQ(list[1].fontSizePixels, 48);
    // A gradient reaches the draw item of the graphic on its own object only: the panel behind the
    // title has none.
    EXPECT_EQ(list[1].gradient, &grad);
    EXPECT_EQ(list[0].gradient, nullptr);
    // The half-filled bar: left half of its quad and of its sprite.
    expectNear(list[2].corners[0], {190 * 2.0f, 375 * 2.0f});
    // The bar runs from x 190 to 290, so half of it ends at 240.
    expectNear(list[2].corners[1], {240 * 2.0f, 375 * 2.0f});
    EXPECT_FLOAT_EQ(list[2].uvMax.x, 0.5f);
    expectNear(list[3].corners[2], {960, 1600});
    EXPECT_FLOAT_EQ(list[3].pixelScale, 2);

    // The vector is reused from frame to frame.
    const UiDrawItem* storage = list.data();
    grad.setEnabled(false);
    const auto& again = ui().collectDrawList();
    EXPECT_EQ(again.data(), storage);
    EXPECT_EQ(again[1].gradient, nullptr);
}
