/*
 * Holds both preference stores to one shared contract, then tests what the file store promises
 * about flushing, crashes and damaged files. Many file tests write through one store and open
 * another on the same path, so that only what reached the disk can show up. Damage and
 * interruptions are imitated with raw files, some cut from a valid encoding and some given a
 * correct checksum over unacceptable contents. The fixtures capture the log from before a store
 * opens, because loading already reports problems there.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "log_capture.h"
#include "platform/services/atomic_file.h"
#include "platform/services/crc32.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/preference_file_format.h"
#include "temp_folder.h"

using namespace engine;

namespace {

// Binary mode keeps line endings as given. The stream is a temporary, so the file is closed and
// complete when the statement ends.
void writeRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Directory iteration has no fixed order, so the names are sorted to make comparisons stable.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The same behaviour is required from the memory store and the file store.
struct StoreKind {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const TempFolder&)> make;
};

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    // The order of these members matters: the store is built last, inside the folder and with the
    // log captured, and is destroyed first, while both still exist.
    TempFolder folder;
    LogCapture log;
    std::unique_ptr<PreferenceStore> store = GetParam().make(folder);
};

TEST_P(PreferenceStoreContract, KeysHoldOneKindAndReadOtherKindsAsFallback) {
    EXPECT_FALSE(store->hasKey("Coins"));
    EXPECT_EQ(store->getString("Coins", "none"), "none");
    EXPECT_EQ(store->getInt("Coins", -7), -7);

    store->setInt("Coins", 120);
    EXPECT_TRUE(store->hasKey("Coins"));
    EXPECT_EQ(store->getInt("Coins"), 120);
    // Kinds are not converted: a stored number read as text gives the fallback, not "120".
    EXPECT_EQ(store->getString("Coins", "fallback"), "fallback");

    store->setString("Coins", "120");  // the kind follows the last write
    EXPECT_EQ(store->getString("Coins"), "120");
    EXPECT_EQ(store->getInt("Coins", 5), 5);

    store->setString("Empty", "");
    EXPECT_TRUE(store->hasKey("Empty"));
    // An empty text is a stored value, so it wins over the fallback.
    EXPECT_EQ(store->getString("Empty", "x"), "");
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    store->setString("a", "1");
    store->setInt("b", 2);
    store->setString("amh", "scrambled");
    store->deleteKey("a");
    // Deleting a key that was never set must pass quietly and leave the others alone.
    store->deleteKey("missing");
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_TRUE(store->hasKey("amh"));
    EXPECT_EQ(store->getInt("b"), 2);
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_FALSE(store->hasKey("amh"));
    EXPECT_TRUE(store->flush());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempFolder&) { return std::make_unique<MemoryPreferenceStore>(); }},
        StoreKind{"File",
                  [](const TempFolder& folder) {
                      return std::make_unique<FilePreferenceStore>(folder.file("default.prefs"));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

class FilePreferenceStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;
    std::string path = folder.file("default.prefs");
};

TEST_F(FilePreferenceStoreTest, RoundTripKeepsEveryByteOfKeysAndValues) {
    // The entries go for characters that could upset a format of lines and tabs: line breaks,
    // tabs, control bytes and an empty key. The text %41 must come back as those three characters,
    // not as the letter A, and the integers cover both ends of the range.
    const PreferenceEntries written = {
        {"ListHero", std::string("1;0;0;1;-3")},
        {"multi line", std::string("first\nsecond\r\nthird\ttabbed")},
        {"percent%key", std::string("100% %41 not an escape")},
        {"Unicode", std::string("Привет, 世界 — ünïcödé")},
        {"control", std::string("\x01\x1f\x7f end")},
        {"blank", std::string("")},
        {"", std::string("empty key")},
        {"Max", INT_MAX},
        {"Min", INT_MIN},
        {"Zero", 0},
    };
    {
        FilePreferenceStore store(path);
        for (const auto& [key, value] : written) {
            if (const auto* text = std::get_if<std::string>(&value))
                store.setString(key, *text);
            else
                store.setInt(key, std::get<int>(value));
        }
        ASSERT_TRUE(store.flush());
    }
    FilePreferenceStore reopened(path);
    EXPECT_EQ(reopened.entries(), written);
    // No temporary file may remain after a successful flush.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"default.prefs"});
}

TEST_F(FilePreferenceStoreTest, UnflushedChangesAndDeletionsFollowTheLastFlush) {
    {
        FilePreferenceStore store(path);
        store.setString("kept", "yes");
        store.setString("removed", "soon");
        ASSERT_TRUE(store.flush());
        store.deleteKey("removed");
        ASSERT_TRUE(store.flush());
        // The store is destroyed right after this without a flush, so the destructor must not save
        // by itself.
        store.setString("never flushed", "lost on purpose");
    }
    FilePreferenceStore reopened(path);
    EXPECT_EQ(reopened.getString("kept"), "yes");
    EXPECT_FALSE(reopened.hasKey("removed"));
    EXPECT_FALSE(reopened.hasKey("never flushed"));
}

TEST_F(FilePreferenceStoreTest, CrashAfterTemporaryFileKeepsThePreviousState) {
    {
        FilePreferenceStore store(path);
        store.setInt("HighScore", 100);
        ASSERT_TRUE(store.flush());
        store.setInt("HighScore", 999);
        store.setString("Extra", "half written");
        bool reachedTemp = false;
        // The hook runs once the temporary file is written but before it replaces the real one.
        // Returning false stops the flush there, which then reports failure.
        store.setAfterTempWritten([&] {
            reachedTemp = true;
            return false;  // the process dies here
        });
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(reachedTemp);
    }
    // The abandoned temporary file is still there, beside the untouched old file.
    EXPECT_EQ(filesIn(folder.path()).size(), 2u);

    FilePreferenceStore reopened(path);
    EXPECT_EQ(reopened.getInt("HighScore"), 100);
    EXPECT_FALSE(reopened.hasKey("Extra"));
    // The abandoned temporary file must not get in the way of later saves.
    reopened.setInt("HighScore", 150);
    ASSERT_TRUE(reopened.flush());
    EXPECT_EQ(FilePreferenceStore(path).getInt("HighScore"), 150);
}

TEST_F(FilePreferenceStoreTest, LeftoverHalfWrittenTemporaryFileIsIgnored) {
    {
        FilePreferenceStore store(path);
        store.setString("Name", "Zed");
        ASSERT_TRUE(store.flush());
    }
    std::string full = encodePreferences({{"Name", std::string("Other")}});
    // Half of a valid encoding lies beside the real file under a temporary name; loading must read
    // the real path and take nothing from this one.
    writeRaw(path + ".tmp-Ab12Cd", full.substr(0, full.size() / 2));
    EXPECT_EQ(FilePreferenceStore(path).getString("Name"), "Zed");
}

TEST_F(FilePreferenceStoreTest, DamagedFilesLoadEmptyLogOneLineAndAreKeptAside) {
    const std::string valid = encodePreferences({{"Coins", 500}, {"Name", std::string("Zed")}});
    const std::string body = "zorvik-preferences 1\nx\tkey\tvalue\n";
    // Eight hex digits and the terminating zero.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(crc32(body)));
    // The checksum is right for this body, so the unknown kind "x" is the one thing left to object
    // to. The future version below is built the same way.
    const std::string unknownKind = body + "crc32\t" + crc + "\n";
    const std::string futureBody = "zorvik-preferences 2\n";
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(crc32(futureBody)));
    const std::string futureVersion = futureBody + "crc32\t" + crc + "\n";

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"garbage", "\x89PNG not a preferences file at all\n\0\0\xff"},
        {"truncated", valid.substr(0, valid.size() - 5)},
        {"json instead", "{\"Coins\": 500}\n"},
        {"unknown entry kind", unknownKind},
        {"future version", futureVersion},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        // Overwrites the sound file left by the previous round, and the log is cleared because
        // reopening stores may have added lines.
        writeRaw(path, contents);
        log.lines.clear();
        FilePreferenceStore store(path);
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(log.lines.size(), 1u);
        // The damaged bytes are kept unchanged, and each round's copy must replace the one from
        // the round before.
        EXPECT_EQ(readWholeFile(path + ".corrupt"), contents);
        // The next flush writes a sound file again.
        store.setInt("Coins", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(FilePreferenceStore(path).getInt("Coins"), 1);
    }
}

// A complete file whose checksum fails keeps every line that still parses: the values carry their
// own checks, and one edited value must not cost the player all the others.
TEST_F(FilePreferenceStoreTest, EditedFileKeepsTheLinesThatParseAndIsCopiedAside) {
    const std::string valid =
        encodePreferences({{"Coins", 500}, {"Keys", 3}, {"Name", std::string("Zed")}});
    std::string edited = valid;
    // Replaces the first digit, so 500 becomes 900: still a number, but the checksum no longer
    // fits.
    edited[edited.find("500")] = '9';                              // a player raising a number by hand
    // The 8 is the length of the searched text, counting its two tabs. "x3" is not an integer, so
    // this line alone is dropped.
    edited.replace(edited.find("i\tKeys\t3"), 8, "i\tKeys\tx3");  // and breaking another line
    writeRaw(path, edited);
    log.lines.clear();
    {
        FilePreferenceStore store(path);
        EXPECT_EQ(store.getInt("Coins"), 900);
        EXPECT_FALSE(store.hasKey("Keys"));
        EXPECT_EQ(store.getString("Name"), "Zed");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("skipped 1 lines"), std::string::npos) << log.lines[0];
        EXPECT_EQ(readWholeFile(path + ".corrupt"), edited);
        EXPECT_EQ(readWholeFile(path), edited) << "the damaged file stays until a flush replaces it";
        ASSERT_TRUE(store.flush()) << "the first flush writes a sound file even without changes";
    }
    log.lines.clear();
    FilePreferenceStore again(path);
    EXPECT_EQ(again.getInt("Coins"), 900);
    EXPECT_TRUE(log.lines.empty()) << "the rewritten file passes its checksum";
}

TEST_F(FilePreferenceStoreTest, MissingFileStartsEmpty) {
    FilePreferenceStore store(path);
    EXPECT_TRUE(store.entries().empty());
    // A missing file is also reported, with a single line.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(PreferenceFileFormat, EveryTruncationIsRejected) {
    const std::string valid =
        encodePreferences({{"a", std::string("x;y")}, {"b", -12}, {"c", std::string("")}});
    // The whole text must decode first, or the loop below would prove nothing.
    ASSERT_TRUE(decodePreferences(valid).entries);
    // The lengths run from 0 to one byte short of the whole, so even losing the last byte must be
    // noticed.
    for (size_t length = 0; length < valid.size(); ++length)
        EXPECT_FALSE(decodePreferences(valid.substr(0, length)).entries) << "length " << length;
}

TEST_F(FilePreferenceStoreTest, FlushCreatesTheDataFolder) {
    // Neither "deep" nor "deep/er" exists yet, so the flush has to create both levels.
    std::string nested = folder.file("deep/er/profile.prefs");
    FilePreferenceStore store(nested);
    store.setString("k", "v");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FilePreferenceStore(nested).getString("k"), "v");
}

TEST_F(FilePreferenceStoreTest, FlushThatCannotWriteReportsFailureAndKeepsValues) {
    // A plain file sits where the folder would have to be, so the write fails whatever rights the
    // user running the tests has.
    writeRaw(folder.file("not-a-folder"), "x");
    FilePreferenceStore store(folder.file("not-a-folder/profile.prefs"));
    store.setString("k", "v");
    // Opening the store has already logged its missing file; clearing makes sure the line found
    // below comes from the flush.
    log.lines.clear();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(log.lines.empty());
    // A failed flush leaves the values in memory, so a later attempt can still save them.
    EXPECT_EQ(store.getString("k"), "v");
}

}  // namespace
