#include <set>

#include "platform/desktop/text/bidi.h"
#include "text_fixture.h"

using namespace engine::text;

TEST_F(TextTest, ArabicLettersJoin) {
    for (const char* word : {"عربى", "مرحبا"}) {
        const auto joined = engine.layout(style("SA"), std::string_view(word), 0, 0);
        const std::u32string& text = joined.text;
        std::set<size_t> clusters;
        int differing = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto alone = engine.layout(style("SA"), utf8(text.substr(i, 1)), 0, 0);
            ASSERT_EQ(alone.glyphs.size(), 1u);
            const auto inWord = quadsOf(joined, i);
            if (inWord.empty() || inWord[0].glyph != alone.glyphs[0].glyph) ++differing;
        }
        for (const auto& quad : joined.glyphs) clusters.insert(quad.cluster);
        // Every letter of these words takes a joining form next to its neighbours.
        EXPECT_GE(differing, static_cast<int>(text.size()) - 1) << word;
        EXPECT_LE(clusters.size(), text.size()) << word;
    }
}

TEST_F(TextTest, ArabicRunsRightToLeft) {
    const auto layout = engine.layout(style("SA"), std::string_view("مرحبا"), 0, 0);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    // Logical order goes leftwards: each next character sits to the left of the one before.
    for (size_t i = 1; i < layout.text.size(); ++i) {
        EXPECT_LT(centreX(quadsOf(layout, i).at(0)), centreX(quadsOf(layout, i - 1).at(0))) << i;
    }
    EXPECT_EQ(layout.glyphs.back().cluster, 0u);  // the visual end is the first character
}

TEST_F(TextTest, MarkupInsideAnArabicWordKeepsTheJoining) {
    const auto plain = engine.layout(style("SA"), std::string_view("مرحبا"), 0, 0);
    const auto coloured = engine.layout(style("SA"), std::string_view("م<color=red>رح</color>با"), 0, 0);
    ASSERT_EQ(plain.glyphs.size(), coloured.glyphs.size());
    for (size_t i = 0; i < plain.glyphs.size(); ++i) {
        EXPECT_EQ(plain.glyphs[i].glyph, coloured.glyphs[i].glyph) << i;
        EXPECT_EQ(plain.glyphs[i].rect.x, coloured.glyphs[i].rect.x) << i;
    }
    EXPECT_EQ(quadsOf(coloured, 1).at(0).colour, (Rgba{1, 0, 0, 1}));
    EXPECT_EQ(quadsOf(coloured, 0).at(0).colour, (Rgba{1, 1, 1, 1}));
}

TEST_F(TextTest, MixedDirectionRunsAreOrdered) {
    // Left-to-right paragraph: "Score: 120 " reads left to right, the Arabic word right to left after it.
    const auto layout = engine.layout(style("SA"), std::string_view("Score: 120 نقطة"), 0, 0);
    const std::u32string& text = layout.text;
    ASSERT_EQ(text.size(), 15u);
    float previousLatin = -1e9f;
    for (size_t i = 0; i < 10; ++i) {
        if (text[i] == ' ') continue;
        const float x = centreX(quadsOf(layout, i).at(0));
        EXPECT_GT(x, previousLatin) << i;
        previousLatin = x;
    }
    float previousArabic = 1e9f;
    for (size_t i = 11; i < 15; ++i) {
        const auto quads = quadsOf(layout, i);
        ASSERT_FALSE(quads.empty()) << i;
        const float x = centreX(quads[0]);
        EXPECT_GT(x, previousLatin) << "Arabic must follow the number on the right";
        EXPECT_LT(x, previousArabic) << i;
        previousArabic = x;
    }
}

TEST_F(TextTest, RightToLeftParagraphPutsNumbersInReadingOrder) {
    // Arabic first makes the paragraph right-to-left: the word on the right, "120" to its left,
    // and the number's digits still left to right.
    const auto layout = engine.layout(style("SA"), std::string_view("نقطة 120"), 0, 0);
    const float one = centreX(quadsOf(layout, 5).at(0));
    const float two = centreX(quadsOf(layout, 6).at(0));
    const float zero = centreX(quadsOf(layout, 7).at(0));
    const float firstArabic = centreX(quadsOf(layout, 0).at(0));
    EXPECT_LT(one, two);
    EXPECT_LT(two, zero);
    EXPECT_LT(zero, firstArabic);
}

TEST(BidiLevels, ResolvedPerParagraph) {
    const auto ltr = resolveBidiLevels(U"ab \u0645\u0631");
    EXPECT_EQ(ltr.paragraphLevel, 0);
    EXPECT_EQ(ltr.levels, (std::vector<int>{0, 0, 0, 1, 1}));
    const auto rtl = resolveBidiLevels(U"\u0645\u0631 12");
    EXPECT_EQ(rtl.paragraphLevel, 1);
    EXPECT_EQ(rtl.levels, (std::vector<int>{1, 1, 1, 2, 2}));
}

TEST(BidiReorder, FollowsRuleL2) {
    struct Case {
        std::vector<int> levels;
        std::vector<size_t> order;
    };
    for (const Case& c : std::vector<Case>{
             {{0, 0, 0}, {0, 1, 2}},
             {{1, 1, 1}, {2, 1, 0}},
             {{0, 1, 1, 0}, {0, 2, 1, 3}},
             {{1, 2, 2, 1}, {3, 1, 2, 0}},  // numbers inside right-to-left text keep their own order
             {{2, 2}, {0, 1}},
             {{0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}},
             {{}, {}},
         }) {
        EXPECT_EQ(visualOrder(c.levels), c.order);
    }
}

TEST_F(TextTest, ArabicJoinsAcrossBidiRuns) {
    // An embedding mark raises the second letter to another level, so the word is shaped as two
    // runs; the mark is transparent to joining, so with the paragraph as context the letters still join.
    const std::string beh = "\xD8\xA8";
    const auto split = engine.layout(style("SA"), beh + "\xE2\x80\xAB" + beh, 0, 0);
    const auto whole = engine.layout(style("SA"), beh + beh, 0, 0);
    const auto alone = engine.layout(style("SA"), beh, 0, 0);
    ASSERT_EQ(split.glyphs.size(), 2u);
    ASSERT_EQ(whole.glyphs.size(), 2u);
    EXPECT_EQ(quadsOf(split, 0).at(0).glyph, quadsOf(whole, 0).at(0).glyph);
    EXPECT_EQ(quadsOf(split, 2).at(0).glyph, quadsOf(whole, 1).at(0).glyph);
    EXPECT_NE(quadsOf(split, 0).at(0).glyph, alone.glyphs.at(0).glyph);
}
