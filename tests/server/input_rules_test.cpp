// Field rules that decide what a post may carry.
#include <gtest/gtest.h>

#include "input_rules.h"

namespace score_server {
namespace {

TEST(InputRules, ScoresRoundHalfToEvenAndStayInRange) {
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"0", 0},          {"12", 12},       {"12.5", 12},           {"13.5", 14},
        {"12.50001", 13},  {"0.5", 0},       {"1.5", 2},             {"2147483647", 2147483647},
        {"2147483646.5", 2147483646},        {"2147483647.5", std::nullopt}, {"2147483648", std::nullopt},
        {"-1", std::nullopt}, {"", std::nullopt}, {".5", std::nullopt}, {"5.", std::nullopt},
        {"1e5", std::nullopt}, {" 5", std::nullopt}, {"5,0", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseScore(text), expected) << text;
}

TEST(InputRules, NamesRefuseSeparatorsMarkupAndBrokenUtf8) {
    EXPECT_TRUE(IsValidName("Ann"));
    EXPECT_TRUE(IsValidName("Nguyễn Văn A"));
    EXPECT_TRUE(IsValidName("ユーザー"));
    EXPECT_TRUE(IsValidName(std::string(32, 'x')));
    EXPECT_TRUE(IsValidName("\xF0\x9F\x98\x80"));  // an emoji, four bytes
    for (std::string bad : {std::string(""), std::string(" "), std::string(33, 'x'), std::string("a;b"), std::string("a<b"),
                            std::string("a\tb"), std::string("\xed\xa0\x80"), std::string("\xe2\x82"),
                            std::string("a\0b", 3)}) {
        EXPECT_FALSE(IsValidName(bad)) << bad;
    }
}

TEST(InputRules, AvatarsAreNullOrWebLinks) {
    EXPECT_TRUE(IsValidAvatar("Null"));
    EXPECT_TRUE(IsValidAvatar("http://a.example/p.png"));
    EXPECT_TRUE(IsValidAvatar("HTTPS://a.example:8443/p?x=1&y=%20"));
    for (const char* bad : {"null", "", "a.example/p.png", "file:///etc/passwd", "data:image/png;base64,AA",
                            "https://", "https://a b/", "https://a/\"x\"", "https://a/<x>"}) {
        EXPECT_FALSE(IsValidAvatar(bad)) << bad;
    }
}

TEST(InputRules, CountriesAndLimits) {
    EXPECT_EQ(NormaliseCountry("us"), "US");
    EXPECT_EQ(NormaliseCountry("Null"), "Null");
    EXPECT_EQ(NormaliseCountry("NULL"), std::nullopt);
    EXPECT_EQ(NormaliseCountry("U1"), std::nullopt);
    EXPECT_EQ(ParseLimit("30"), 30);
    EXPECT_EQ(ParseLimit("5000"), kMaxLimit);
    EXPECT_EQ(ParseLimit("0"), std::nullopt);
    EXPECT_EQ(ParseRaceCount("100000"), 100000);
    EXPECT_EQ(ParseRaceCount("100001"), std::nullopt);
}

}  // namespace
}  // namespace score_server
