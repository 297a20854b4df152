/*
 * Works out where the game keeps its data and the path of a profile's preference file. Folder
 * choice goes through the environment lookup passed in, so a caller can supply its own variables.
 * Both path functions only build strings and create nothing on disk.
 */
#include "platform/services/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A variable set to nothing counts as unset, so the next choice is tried.
std::optional<std::string> nonEmpty(const EnvironmentLookup& environment, const std::string& name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::string homeFromPasswordDatabase() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r can return 0 with a null result when the user has no entry, so both are checked.
    // The returned text points into buffer and is copied before that goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir)
        return result->pw_dir;
    return ".";
}

bool isProfileCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

}  // namespace

EnvironmentLookup processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::string defaultDataDirectory(const EnvironmentLookup& environment) {
    if (auto chosen = nonEmpty(environment, "ZORVIK_DATA_DIR")) return *chosen;
    // A relative path is ignored, as it would depend on the current folder.
    if (auto xdg = nonEmpty(environment, "XDG_DATA_HOME"); xdg && xdg->front() == '/')
        return *xdg + "/zorvik";
    std::string home = nonEmpty(environment, "HOME").value_or(homeFromPasswordDatabase());
    return home + "/.local/share/zorvik";
}

std::string preferenceFilePath(const std::string& dataDirectory, const std::string& profile) {
    if (profile.empty() || profile.size() > 64)
        throw std::invalid_argument("Profile name must have 1 to 64 characters");
    // Without '/' or '.', a profile name cannot point outside the data folder.
    for (char c : profile)
        if (!isProfileCharacter(c))
            throw std::invalid_argument("Profile name may only hold letters, digits, '-' and '_': " +
                                        profile);
    return dataDirectory + "/" + profile + ".prefs";
}

}  // namespace engine
