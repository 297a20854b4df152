/*
 * Checks how the player's profile is loaded, saved and reset. Most tests run in this process: they
 * set the scripted device or the in-memory store, call LoadDataSave and look at the static members
 * of Modules. Two tests start the program again on a real file, which rules out values left over
 * in memory. The scrambling key is bound during the load, so a load has to come before guarded
 * values are saved. The last test covers the number and list encoding alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "locale/all_languages.h"
#include "platform/services/file_preference_store.h"
#include "profile_fixture.h"
#include "state/load_data_game.h"
#include "state/profile_codec.h"
#include "platform/core/runtime.h"

namespace {

// A new fixture, with an empty store, is built for each test and removes its services afterwards.
// The static members of Modules survive from test to test, apart from the few its constructor
// resets, so a test must load before it relies on them.
struct ProfileTest : ::testing::Test, ProfileFixture {};

TEST_F(ProfileTest, FreshInstallStartsWithTheDocumentedValues) {
    Modules::totalKey = 10;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalKey, 0) << "the in-memory 10 is replaced by the absent key's 0";
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::gameGuide, "YES");
    // No day has been stored yet, which counts as a new day.
    EXPECT_TRUE(Modules::newMissions);
    // rfind with position 0 is a starts-with check. What follows the prefix is left open.
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    EXPECT_EQ(Modules::nameRoomOnline.rfind("Room", 0), 0u);
    EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[0]);
    EXPECT_EQ(SaveLoadData::khoaBiMat, "01234") << "bound to the device identifier";
}

TEST_F(ProfileTest, EverySaveRoutineSurvivesARestartOfTheProgram) {
    // The process id keeps test runs at the same time out of each other's folder, and a folder
    // left by an earlier run is removed first.
    auto dir = std::filesystem::temp_directory_path() / ("zorvik-profile-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // This output comes from memory, so it is used just to see that the child ran. The second
    // process has nothing but the file to go by.
    std::string written = RunProfileProcess(dir.string(), "write");
    ASSERT_NE(written.find("key="), std::string::npos) << "child process did not run";
    std::string read = RunProfileProcess(dir.string(), "read");
    // One value differs from what was set: the street position -1.0625 returns as -1.062, because
    // it is kept in whole thousandths.
    EXPECT_EQ(read,
              "key=12\ncoin=777\nscore=4321\nskis=9\nhead=4\nbooster=2\nhero=003\nboard=007\n"
              "levels=1,2,3,4,5,6\nheroes=001|003|\nboards=001|002|007|\nfb=Yes\nlang=7\n"
              "settings=0,0,2,35,0,0,1,1200\nterrain=2,17,-1.062,3.5,A1;B2;C3\nguide=NO\n"
              "missions=a;b;2;10;0;500|a;b;ZOR;1;2,5|x;y;1;5;1;3|x;y;AB;0;1,2\nnames=Runner7,Den42\n"
              "win=1,2,3\n");
    std::filesystem::remove_all(dir);
}

// Editing one stored value by hand (its plain copy or its scrambled twin) loses that value alone; a
// file cut short still loads as a fresh profile.
TEST_F(ProfileTest, EditedValueIsLostAloneAndTruncatedFileLoadsDefaults) {
    auto dir = std::filesystem::temp_directory_path() / ("zorvik-damaged-" + std::to_string(getpid()));
    const auto file = dir / "profile.prefs";
    auto readFile = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto writeFile = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RunProfileProcess(dir.string(), "write");
    const std::string saved = readFile();
    // The dump of the undamaged file is the base for the comparison, so the test need not repeat
    // the full list of values.
    const std::string intact = RunProfileProcess(dir.string(), "read");
    ASSERT_NE(intact.find("head=4\n"), std::string::npos) << intact;

    // A file line holds a type, a key and a value, separated by tabs. The twin's key is the plain
    // key with "mh" added. The tab at the end of the search text keeps the first pattern from
    // matching the twin.
    for (const char* line : {"s\tSaveHeadStart\t", "s\tSaveHeadStartmh\t"}) {
        SCOPED_TRACE(line);
        std::string edited = saved;
        const size_t at = edited.find(line);
        ASSERT_NE(at, std::string::npos);
        // In the plain entry "4" becomes "94". Either edit makes the two entries disagree, and the
        // value then counts as absent.
        edited.insert(at + std::string(line).size(), "9");  // a player raising the count by hand
        writeFile(edited);
        std::string expected = intact;
        expected.replace(expected.find("head=4"), 6, "head=3");  // back to the fresh-install count
        // Comparing the whole dump also shows that no other value in it changed.
        EXPECT_EQ(RunProfileProcess(dir.string(), "read"), expected);
    }

    // Half of the bytes are still there, yet the five values checked below are the fresh-install
    // ones: 0 keys instead of 12, 0 coins instead of 777.
    writeFile(saved.substr(0, saved.size() / 2));
    std::string read = RunProfileProcess(dir.string(), "read");
    EXPECT_NE(read.find("key=0\ncoin=0\nscore=100\nskis=5\nhead=3\n"), std::string::npos) << read;
    std::filesystem::remove_all(dir);
}

TEST_F(ProfileTest, NamesWithSpacesAndShortRecordsFallBack) {
    // This first load binds the key to the device. Without it the records below would be scrambled
    // with the built-in key and would not read back after the second load.
    Modules::LoadDataSave();
    SaveLoadData::SaveData("NetworkNamePlay", "My Name", true);  // stored, but never reads back
    SaveLoadData::SaveData("SaveOldDay", "5;3", true);            // fewer than three parts
    // The record should have three parts. The one present is kept and the two missing ones become
    // 0.
    SaveLoadData::SaveData("SaveBonusWinFirst", "1", true);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    EXPECT_NE(Modules::namePlayOnline, "MyName");
    EXPECT_TRUE(Modules::newMissions) << "a short day record is treated as another day";
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 0);
    EXPECT_EQ(Modules::totalWin, 0);
}

TEST_F(ProfileTest, ShortDeviceIdentifierStillGivesAStableKey) {
    // Two characters are fewer than the five the key needs. The key must come out the same on the
    // next load, or the coins saved under it would be lost.
    device.setDeviceId("ab");
    Modules::LoadDataSave();
    std::string first = SaveLoadData::khoaBiMat;
    EXPECT_EQ(first.size(), 5u);
    Modules::totalCoin = 55;
    Modules::SaveCoin();
    // Clearing the member means the 55 at the end can have come from the store alone.
    Modules::totalCoin = 0;
    Modules::LoadDataSave();
    EXPECT_EQ(SaveLoadData::khoaBiMat, first);
    EXPECT_EQ(Modules::totalCoin, 55);
}

TEST_F(ProfileTest, NewDayResetsInviteBudgetOnlyOncePerDay) {
    // The clock is set by hand so that the test, not the real date, decides when a day ends.
    device.setLocalNow({2026, 12, 23, 9, 0, 0, 3});
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    Modules::coinMaxInvite = 300;
    Modules::SaveCheckInviteFB();
    // A second load on the same day keeps the 300 and reports nothing new, since the first load
    // has recorded the date.
    Modules::LoadDataSave();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 300);
    // Just 15 hours and a minute have passed, but the date has changed. The calendar day decides,
    // not a span of 24 hours.
    device.setLocalNow({2026, 12, 24, 0, 1, 0, 4});
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
}

TEST_F(ProfileTest, VersionChangeForgetsTheStreetButKeepsTheHeroHeight) {
    Modules::LoadDataSave();  // stores the current version
    Modules::indexRunTerrain = 9;
    Modules::SaveIndexRunTerrain();
    Modules::pointRunTerrain = 12.5f;
    Modules::SavePointRunTerrain();
    Modules::pointHeroTerrain = 4.25f;
    Modules::SavePointHeroTerrain();
    // A load with an unchanged version keeps the street, which shows that the reset further down
    // comes from the version number.
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexRunTerrain, 9);
    // Written straight to the store as a plain integer, since the version is not a scrambled pair.
    store.setInt("SaveVersionCode", 1);  // as an older build left it
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0);
    EXPECT_EQ(Modules::pointHeroTerrain, 4.25f);
    EXPECT_EQ(store.getInt("SaveVersionCode"), 2);
}

TEST_F(ProfileTest, LanguageIsTakenFromTheDeviceOnceWhenSupported) {
    device.setSystemLanguage("ru");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 1);
    // 0 marks the question as settled, so the change to "ja" below has no effect.
    EXPECT_EQ(Modules::autoCheckLang, 0);
    device.setSystemLanguage("ja");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 1) << "never asks the device again";

    // The constructor points the services at its own empty store and sets the language index back
    // to 0. From here on the outer fixture's store is no longer in use. When this object goes, the
    // services become null, so nothing may load after it.
    ProfileFixture other;  // a new profile on a device whose language is not offered
    other.device.setSystemLanguage("cs");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1) << "tried again on the next start";
}

TEST_F(ProfileTest, StartCounterAndRewardClocksOnFirstStart) {
    engine::Runtime rt;
    device.setLocalNow({2026, 5, 6, 7, 8, 9, 3});
    // Adding the component already runs its start work: the counter is read on the next line
    // without a frame in between.
    rt.create("Loading").add<LoadDataGame>();
    EXPECT_EQ(store.getInt("SaveTotalUseGame"), 1);
    EXPECT_EQ(store.getInt("GetSkisYear"), 2026);
    EXPECT_EQ(store.getInt("GetKeySecond"), 9);
    // A later start in another year raises the counter but must leave the reward clocks at their
    // first time, or the player's waiting would begin again.
    device.setLocalNow({2027, 1, 1, 0, 0, 0, 5});
    rt.create("Loading2").add<LoadDataGame>();
    EXPECT_EQ(store.getInt("SaveTotalUseGame"), 2);
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").year, 2026) << "not restarted on later starts";
    // The count stops here; another start leaves 1000 as it is.
    store.setInt("SaveTotalUseGame", 1000);
    rt.create("Loading3").add<LoadDataGame>();
    EXPECT_EQ(store.getInt("SaveTotalUseGame"), 1000);
}

TEST(ProfileCodecTest, FixedPointKeepsTheSignApartAndRoundsHalvesToEven) {
    using namespace ProfileCodec;
    // -1.0625 gives -1062.5 and goes to the even -1062, while -0.1875 gives -187.5 and goes to the
    // even -188. Such fractions are exact in binary, so the halves are real ones.
    struct Case { float v; const char* text; float back; } cases[] = {
        // Values whose thousandths end in an exact half, so the rounding rule is what decides.
        {-1.0625f, "-1062", -1.062f}, {1.0625f, "1062", 1.062f}, {-0.1875f, "-188", -0.188f},
        {0.0625f, "62", 0.062f}, {0.0f, "0", 0.0f}, {-3.0078125f, "-3008", -3.008f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeFixed(c.v), c.text) << c.v;
        EXPECT_FLOAT_EQ(DecodeFixed(EncodeFixed(c.v)), c.back) << c.v;
    }
    // The sign is taken separately from the digits: 1234 thousandths, made negative.
    EXPECT_FLOAT_EQ(DecodeFixed("-12-34"), -1.234f) << "every minus is dropped";
    // As a float, 2147483.647 becomes 2147483.75, which is 2147483750 thousandths and above the
    // int limit. The encoder holds it at the limit; -3.0e9 is held at the lower one in the same
    // way.
    EXPECT_EQ(EncodeFixed(DecodeFixed("2147483647")), "2147483647") << "no overflow at the int limit";
    EXPECT_EQ(EncodeFixed(-3.0e9f), "-2147483648");
    EXPECT_EQ(FloatAsInt(12.5f), "12");
    EXPECT_EQ(FloatAsInt(13.5f), "14");
    // Empty parts are kept, so positions in a list stay true, and an empty text gives one empty
    // part rather than none.
    EXPECT_EQ(SplitList("001;;003"), (std::vector<std::string>{"001", "", "003"}));
    EXPECT_EQ(SplitList(""), (std::vector<std::string>{""}));
}

}  // namespace
