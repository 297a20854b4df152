/*
 * Checks that each supported script is drawn with real glyphs from the expected face. One
 * parameterised test runs a table of sample words through layout and rendering in both the regular
 * and the bold font. The tests after it cover what the table cannot: the CJK variant chosen by
 * language, several faces within one string, and a character that no face has.
 */
#include <ostream>
#include <string>

#include "text_fixture.h"

using namespace engine::text;

namespace {

struct ScriptCase {
    const char* name;
    const char* language;
    const char* text;
    // Looked for inside the face's name, so one value covers both its regular and its bold form.
    const char* family;  // the face expected to draw every glyph
};

// googletest finds this through the argument's namespace, so it must stay beside ScriptCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScriptsRender : public TextTest, public ::testing::WithParamInterface<ScriptCase> {};

}  // namespace

TEST_P(ScriptsRender, EveryGlyphIsRealAndInked) {
    const ScriptCase& c = GetParam();
    for (const char* font : {"Body", "Title"}) {
        const TextLayout layout = engine.layout(style(c.language, font), std::string_view(c.text), 0, 0);
        ASSERT_FALSE(layout.glyphs.empty()) << c.name << " " << font;
        for (const GlyphQuad& quad : layout.glyphs) {
            // Glyph 0 is the font's box for characters it lacks.
            EXPECT_NE(quad.glyph, 0u) << c.name << " " << font << ": character " << quad.cluster << " is the empty box";
            EXPECT_NE(quad.face->name().find(c.family), std::string::npos) << c.name << " drawn by " << quad.face->name();
        }
        const bool bold = std::string(font) == "Title";
        // Checked both ways: Title must give a bold face and Body must not.
        EXPECT_EQ(layout.glyphs.front().face->name().find("Bold") != std::string::npos, bold) << c.name;
        // A glyph can have a valid number and still be blank, so the drawn pixels are counted as
        // well.
        EXPECT_GT(inkPixels(renderToImage(layout, atlas)), 50) << c.name << " " << font;
    }
}

// The function at the end turns a row's name into part of the test's name. googletest takes only
// letters, digits and underscores there and needs each name to be unique, which holds for new rows
// too.
INSTANTIATE_TEST_SUITE_P(
    Text, ScriptsRender,
    ::testing::Values(ScriptCase{"Latin", "EN", "Tap to play", "Noto Sans"},
                      ScriptCase{"Cyrillic", "RU", "Русский", "Noto Sans"},
                      ScriptCase{"Vietnamese", "VN", "Tiếng Việt", "Noto Sans"},
                      // Decomposed accents must stay with their letters in the same face.
                      ScriptCase{"VietnameseDecomposed", "VN", "Tie\xCC\x82\xCC\x81ng", "Noto Sans"},
                      ScriptCase{"Arabic", "SA", "عربى", "Noto Sans Arabic"},
                      ScriptCase{"Japanese", "JP", "日本語", "Noto Sans CJK JP"},
                      ScriptCase{"Korean", "KR", "한국어", "Noto Sans CJK KR"},
                      ScriptCase{"Chinese", "CN", "中文", "Noto Sans CJK SC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, LanguagePicksTheCjkVariant) {
    // U+76F4 is drawn differently in Japanese and Chinese, so the faces map it to different glyphs.
    const auto jp = engine.layout(style("JP"), std::string_view("直"), 0, 0);
    const auto cn = engine.layout(style("CN"), std::string_view("直"), 0, 0);
    const auto en = engine.layout(style("EN"), std::string_view("直"), 0, 0);
    ASSERT_EQ(jp.glyphs.size(), 1u);
    ASSERT_EQ(cn.glyphs.size(), 1u);
    ASSERT_EQ(en.glyphs.size(), 1u);
    EXPECT_NE(jp.glyphs[0].glyph, cn.glyphs[0].glyph);
    EXPECT_NE(cn.glyphs[0].face->name().find("SC"), std::string::npos);
    // English has no CJK variant of its own and gets the Japanese one.
    EXPECT_NE(en.glyphs[0].face->name().find("JP"), std::string::npos);
}

TEST_F(TextTest, MixedScriptsFallBackPerCharacter) {
    const auto layout = engine.layout(style("EN"), std::string_view("Go 日本 مرحبا"), 0, 0);
    const std::u32string& text = layout.text;
    for (const GlyphQuad& quad : layout.glyphs) {
        // The cluster leads from a quad back to its character, whose code range decides the
        // expected face. In this string, what is neither ASCII nor Arabic is one of the two
        // ideographs.
        const char32_t c = text[quad.cluster];
        const std::string& face = quad.face->name();
        EXPECT_NE(quad.glyph, 0u);
        if (c < 0x80) EXPECT_EQ(face, "Noto Sans Regular");
        else if (c >= 0x600 && c <= 0x6FF) EXPECT_EQ(face, "Noto Sans Arabic Regular");
        else EXPECT_EQ(face, "Noto Sans CJK JP Regular");
    }
}

TEST_F(TextTest, UncoveredCharacterShowsTheEmptyBox) {
    // U+0378 is unassigned: no face has it, so the first face's box stands in; nothing is dropped.
    const auto layout = engine.layout(style("EN"), std::string_view("a\xCD\xB8" "b"), 0, 0);
    // The literal is split before "b" because b is a hex digit and would be read as part of the
    // escape. Three characters must give three glyphs, the box included.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(quadsOf(layout, 1).at(0).glyph, 0u);
    EXPECT_EQ(quadsOf(layout, 1).at(0).face->name(), "Noto Sans Regular");
}
