#include <gtest/gtest.h>

#include "locale/upper_case_name.h"
#include "platform/services/case_mapping.h"
#include "state/modules.h"

// Names are shown upper case by the UI language's own rules, never byte by byte.
TEST(UpperCase, FollowsEachLanguagesRules) {
    struct Case {
        const char* text;
        const char* tag;
        const char* upper;
    } cases[] = {
        {"Không Tên", "vi", "KHÔNG TÊN"},
        {"Иван Петров", "ru", "ИВАН ПЕТРОВ"},
        {"straße", "de", "STRASSE"},
        {"istanbul", "tr", "İSTANBUL"},  // dotted capital I in Turkish
        {"istanbul", "en", "ISTANBUL"},
        {"Ἀθῆναι", "el", "ΑΘΗΝΑΙ"},     // Greek drops the accents in capitals
        {"ミナ 42", "ja", "ミナ 42"},
        {"", "en", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::upperCase(c.text, c.tag), c.upper) << c.text << " " << c.tag;
}

TEST(UpperCase, BadBytesComeBackUnchangedAndBadTagsFallBack) {
    const std::string broken = "ab\xff\xfe";
    EXPECT_EQ(engine::upperCase(broken, "en"), broken);
    EXPECT_EQ(engine::upperCase("abc", "not a tag!"), "ABC");
}

TEST(UpperCase, NamesUseTheUiLanguage) {
    const int before = Modules::indexLanguage;
    Modules::indexLanguage = 10;  // Vietnamese
    EXPECT_EQ(UpperCaseName("Không Tên"), "KHÔNG TÊN");
    Modules::indexLanguage = 99;  // out of range: plain rules
    EXPECT_EQ(UpperCaseName("ivan"), "IVAN");
    Modules::indexLanguage = before;
}
