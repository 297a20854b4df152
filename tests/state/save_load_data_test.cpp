/*
 * Checks the storage layer that keeps a guarded value twice, as plain text and as a scrambled twin
 * under the key name plus "mh". A guarded read returns the text when both agree under the current
 * key and an empty string otherwise. The key is a static member, so each test sets it before
 * saving, and changing it in between makes earlier values unreadable.
 */
#include <gtest/gtest.h>

#include "profile_fixture.h"

namespace {

struct SaveLoadDataTest : ::testing::Test, ProfileFixture {};

TEST_F(SaveLoadDataTest, RoundTripsAlphabetValuesAndRejectsTheRest) {
    SaveLoadData::khoaBiMat = "a1b2c";
    struct Case {
        std::string value;
        std::string readBack;
    } cases[] = {
        {"120", "120"},
        {"001;003;010", "001;003;010"},
        {"-1062", "-1062"},
        {"has space", ""},           // a space cannot be scrambled
        {"Tiếng", ""},               // nor letters outside the alphabet
        {"a;b;2;10;0;500", "a;b;2;10;0;500"},
    };
    // The cases share one entry, so every save has to replace both the plain text and the twin of
    // the case before it.
    for (const auto& c : cases) {
        SaveLoadData::SaveData("K", c.value, true);
        EXPECT_EQ(store.getString("K"), c.value) << "the plain entry is always written";
        EXPECT_EQ(SaveLoadData::LoadData("K", true), c.readBack) << c.value;
    }
    EXPECT_GT(store.flushCount(), 0);
}

TEST_F(SaveLoadDataTest, HandEditsAndForeignKeysReadAsAbsent) {
    SaveLoadData::khoaBiMat = "zz9y8";
    SaveLoadData::SaveData("SaveCoin", "500", true);
    // The twin still stands for 500, so the guarded read finds a mismatch.
    store.setString("SaveCoin", "99999");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "99999") << "unguarded reads see the plain text";

    SaveLoadData::SaveData("SaveKey", "7", true);
    SaveLoadData::khoaBiMat.clear();  // the built-in key, as before the profile binds it
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");

    SaveLoadData::khoaBiMat = "zz9y8";
    // The right key is back, so the missing twin alone is what makes this read fail.
    store.deleteKey("SaveKeymh");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "") << "missing twin";
    SaveLoadData::SaveData("SaveKey", "7", true);
    SaveLoadData::DeleteVar("SaveKey");
    EXPECT_FALSE(store.hasKey("SaveKey"));
    EXPECT_FALSE(store.hasKey("SaveKeymh"));
}

TEST_F(SaveLoadDataTest, KeyIsStretchedOrCutAndForeignKeyCharactersAreSkipped) {
    // Looks a character up in the 67-entry alphabet and gives its index, or -1. The expected
    // values below thus hold whatever the order of the table.
    auto at = [](char c) {
        for (int i = 0; i < 67; ++i)
            if (SaveLoadData::banKyTu[i][0] == c) return i;
        return -1;
    };
    // The first text sets the length of the result and the second is the key: "xyz" is cut to two
    // positions here and repeated to seven below.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("ab", "xyz"), (std::vector<int>{at('x'), at('y')}));
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcdefg", "xyz"),
              (std::vector<int>{at('x'), at('y'), at('z'), at('x'), at('y'), at('z'), at('x')}));
    // "é" is two bytes outside the alphabet: both are skipped and the tail stays 0.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcd", "x\xc3\xa9y"), (std::vector<int>{at('x'), at('y'), 0, 0}));

    SaveLoadData::khoaBiMat = "a_b!c";  // an identifier with characters outside the alphabet
    SaveLoadData::SaveData("SaveScore", "4200", true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveScore", true), "4200");
    // The two-character key is repeated over 13 characters, with capitals and punctuation among
    // them, and decoding must undo every shift.
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere(SaveLoadData::MaHoaVigenere("Zor-vik/1,2.3", "k3"), "k3"),
              "Zor-vik/1,2.3");
}

}  // namespace
