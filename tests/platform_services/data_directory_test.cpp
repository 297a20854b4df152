/*
 * Checks how the data folder is chosen from environment variables and how a profile name becomes a
 * file path. The variables come from a map wrapped in a lookup function, so the process's real
 * environment is not changed.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "platform/services/data_directory.h"

using namespace engine;

namespace {

EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
    // The map is captured by value, so the lookup stays usable after the argument is gone.
    return [values](const std::string& name) -> std::optional<std::string> {
        auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(DataDirectory, ChoosesOverrideThenXdgThenHome) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // The override is used as it stands, while the other bases get a folder appended. A relative
    // XDG_DATA_HOME is passed over, and empty variables count as unset.
    const std::vector<Case> cases = {
        {{{"ZORVIK_DATA_DIR", "/srv/zv"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/home/a"}}, "/srv/zv"},
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/a"}}, "/x/data/zorvik"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/a"}}, "/home/a/.local/share/zorvik"},
        {{{"XDG_DATA_HOME", ""}, {"ZORVIK_DATA_DIR", ""}, {"HOME", "/home/b"}},
         "/home/b/.local/share/zorvik"},
    };
    for (const auto& c : cases) EXPECT_EQ(defaultDataDirectory(fakeEnvironment(c.environment)), c.expected);
    EXPECT_FALSE(defaultDataDirectory(fakeEnvironment({})).empty());
}

TEST(DataDirectory, ProfileFileStaysInsideTheFolder) {
    EXPECT_EQ(preferenceFilePath("/d", "default"), "/d/default.prefs");
    EXPECT_EQ(preferenceFilePath("/d", "Player_2-b"), "/d/Player_2-b.prefs");
    for (const char* bad : {"", "../escape", "a/b", "dot.name", "space name"})
        EXPECT_THROW(preferenceFilePath("/d", bad), std::invalid_argument) << bad;
}

}  // namespace
