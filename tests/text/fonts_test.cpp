/*
 * Checks which faces a font reference and a language lead to, and how the library copes with font
 * files that are missing, unreadable or still on their way. Tests call FontLibrary directly or lay
 * text out through a TextEngine, then read back face names, the awaited path and the log.
 * LogCapture swaps the log sink for the length of a test, so it is declared before the library
 * whose messages it counts. StepFetcher plays the download: it records requests, and a file counts
 * as arrived only once the test says so, after which refresh() reports it.
 */
#include "platform/log.h"
#include "text_fixture.h"

using namespace engine::text;

namespace {

// Collects log lines for the duration of a test.
class LogCapture {
public:
    // The sink holds a pointer to this object, so a LogCapture must not be copied or moved while
    // it is installed.
    LogCapture() : previous_(engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    // The destructor body runs before the members go, so the old sink is back before lines is
    // destroyed.
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    // Must stay below lines: members are built in declaration order, and setting this one installs
    // the sink that writes to lines.
    engine::LogSink previous_;
};

// Leaves the font at its default, which the tests below count on to lead to the regular faces.
TextStyle bodyStyle(const char* language) {
    TextStyle s;
    s.language = language;
    return s;
}

}  // namespace

TEST(FontLibrary, ReferenceAndLanguageMakeTheChain) {
    FontLibrary fonts;
    struct Case {
        const char* reference;
        const char* language;
        std::vector<std::string> faces;
        const char* shapingLanguage;
    };
    // A language after the colon wins over the second argument: "Title:CN" with EN gives the SC
    // face and zh-Hans. Languages without a CJK variant of their own, such as EN, SA and VN, get
    // the JP face in third place.
    for (const Case& c : std::vector<Case>{
             {"Title", "EN", {"Noto Sans Bold", "Noto Sans Arabic Bold", "Noto Sans CJK JP Bold"}, "en"},
             {"Body", "SA", {"Noto Sans Regular", "Noto Sans Arabic Regular", "Noto Sans CJK JP Regular"}, "ar"},
             {"Body", "JP", {"Noto Sans Regular", "Noto Sans Arabic Regular", "Noto Sans CJK JP Regular"}, "ja"},
             {"Body", "KR", {"Noto Sans Regular", "Noto Sans Arabic Regular", "Noto Sans CJK KR Regular"}, "ko"},
             {"Title", "CN", {"Noto Sans Bold", "Noto Sans Arabic Bold", "Noto Sans CJK SC Bold"}, "zh-Hans"},
             {"Body", "VN", {"Noto Sans Regular", "Noto Sans Arabic Regular", "Noto Sans CJK JP Regular"}, "vi"},
             {"Title:CN", "EN", {"Noto Sans Bold", "Noto Sans Arabic Bold", "Noto Sans CJK SC Bold"}, "zh-Hans"},
             {"Body:SA", "JP", {"Noto Sans Regular", "Noto Sans Arabic Regular", "Noto Sans CJK JP Regular"}, "ar"},
         }) {
        const FontChain chain = fonts.resolve(c.reference, c.language);
        std::vector<std::string> names;
        for (FontFace* face : chain.faces) names.push_back(face->name());
        EXPECT_EQ(names, c.faces) << c.reference << " " << c.language;
        EXPECT_EQ(chain.language, c.shapingLanguage);
    }
    // The same face is opened once and shared.
    EXPECT_EQ(fonts.resolve("Body", "EN").faces[0], fonts.resolve("Body", "RU").faces[0]);
}

TEST(FontLibrary, UnknownReferenceFallsBackToBodyOnce) {
    LogCapture log;
    FontLibrary fonts;
    const FontChain first = fonts.resolve("Fancy", "EN");
    fonts.resolve("Fancy", "EN");
    ASSERT_FALSE(first.faces.empty());
    EXPECT_EQ(first.faces[0]->name(), "Noto Sans Regular");
    // One line for two resolves: the second call for the same unknown name must stay silent.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Fancy"), std::string::npos);
}

TEST(FontLibrary, MissingFileIsSkippedWithOneLogLine) {
    LogCapture log;
    FontPaths paths = FontPaths::system();
    paths.latinRegular = "/nonexistent/NotoSans-Regular.ttf";
    FontLibrary fonts(paths);
    GlyphAtlas atlas(512, 512);
    TextEngine engine(fonts, atlas);
    // Latin then comes from the CJK face, which has Latin letters too; Arabic is unaffected.
    for (int i = 0; i < 2; ++i) {
        const auto layout = engine.layout(bodyStyle("EN"), std::string_view("Play مرحبا"), 0, 0);
        // Four Latin letters and five Arabic ones make nine; the space gives no quad.
        ASSERT_EQ(layout.glyphs.size(), 9u);
        for (const GlyphQuad& quad : layout.glyphs) {
            EXPECT_NE(quad.glyph, 0u);
            // Only the Latin face is ruled out here: "Noto Sans Arabic Regular" does not contain
            // this string, so the Arabic quads pass.
            EXPECT_EQ(quad.face->name().find("Noto Sans Regular"), std::string::npos);
        }
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/nonexistent/NotoSans-Regular.ttf"), std::string::npos);
}

TEST(FontLibrary, NoFontsAtAllGivesAnEmptyLayout) {
    LogCapture log;
    FontPaths paths;
    paths.latinRegular = paths.arabicRegular = paths.cjkRegular = "/nonexistent/a.ttf";
    paths.latinBold = "/nonexistent/b.ttf";
    paths.arabicBold = "";
    paths.cjkBold = "/etc/hostname";  // exists but is no font
    FontLibrary fonts(paths);
    GlyphAtlas atlas(64, 64);
    TextEngine engine(fonts, atlas);
    TextStyle title = bodyStyle("JP");
    title.font = "Title";
    // The plain style reaches the regular slots and the Title style the bold ones, so it takes
    // both to try every path set above.
    for (const TextStyle& s : {bodyStyle("EN"), title}) {
        const auto layout = engine.layout(s, std::string_view("Loading... 日本"), 100, 40);
        EXPECT_TRUE(layout.glyphs.empty());
        EXPECT_EQ(layout.text, U"Loading... 日本");
        const RgbaImage image = renderToImage(layout, atlas);
        // The image takes its size from the layout box, so it is 100 by 40 even with nothing to
        // draw.
        EXPECT_EQ(image.width, 100);
        EXPECT_EQ(image.height, 40);
    }
    // One line per distinct file and face (a.ttf serves three slots), not per slot or layout.
    EXPECT_EQ(log.lines.size(), 4u);
}

namespace {

// A fetcher that brings files in when the test says so: the browser's download, in steps.
class StepFetcher final : public FontFetcher {
public:
    // Keeps repeated requests as separate entries, so a file asked for twice would show up in the
    // comparisons below.
    void fetch(const std::string& path) override { asked.push_back(path); }
    bool arrived(const std::string& path) const override {
        return std::find(here.begin(), here.end(), path) != here.end();
    }
    std::vector<std::string> asked, here;
};

}  // namespace

TEST(FontLibrary, FetchedCjkFontsComeOnlyWhenALanguageOrATextNeedsThem) {
    const FontPaths paths = FontPaths::system();
    StepFetcher fetcher;
    // The library gets a pointer to the fetcher, so the fetcher is declared first and outlives it.
    FontLibrary fonts(paths, &fetcher);
    GlyphAtlas atlas;
    TextEngine engine(fonts, atlas);

    // Latin, Cyrillic and Arabic text in a Latin language: the CJK collection is never asked for.
    for (const char* text : {"Tap to play", "Играть", "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8"})
        engine.layout(bodyStyle("EN"), std::string_view(text), 0, 0);
    EXPECT_TRUE(fetcher.asked.empty());
    FontChain chain = fonts.resolve("Body", "EN");
    EXPECT_EQ(chain.faces.size(), 2u);
    EXPECT_EQ(chain.awaited, paths.cjkRegular);

    // A Chinese name in the rankings needs it; asking twice fetches once.
    engine.layout(bodyStyle("EN"), std::string_view("\xE5\xBC\xA0\xE4\xBC\x9F"), 0, 0);
    engine.layout(bodyStyle("EN"), std::string_view("\xE5\xBC\xA0\xE4\xBC\x9F"), 0, 0);
    EXPECT_EQ(fetcher.asked, std::vector<std::string>{paths.cjkRegular});
    // A CJK interface language needs it at once, whatever the text.
    fonts.resolve("Title", "JP");
    EXPECT_EQ(fetcher.asked, (std::vector<std::string>{paths.cjkRegular, paths.cjkBold}));

    EXPECT_FALSE(fonts.refresh()) << "nothing arrived yet";
    // Only the regular file arrives. The bold one stays pending, and that alone must not make
    // refresh() return true again.
    fetcher.here.push_back(paths.cjkRegular);
    EXPECT_TRUE(fonts.refresh()) << "the arrival is told once";
    EXPECT_FALSE(fonts.refresh());
    // The file was requested for a Chinese name in an English style, yet it also serves Korean:
    // one path holds the variants, and the language picks among them. The chain is resolved anew
    // because the earlier one is a copy from before the arrival.
    chain = fonts.resolve("Body", "KR");
    ASSERT_EQ(chain.faces.size(), 3u);
    EXPECT_EQ(chain.faces[2]->name(), "Noto Sans CJK KR Regular");
    EXPECT_TRUE(chain.awaited.empty());
}
