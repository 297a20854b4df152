#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads one environment variable; injectable so tests need not touch the real environment.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvironmentLookup processEnvironment();

// Where the game keeps its files: $ZORVIK_DATA_DIR if set, else $XDG_DATA_HOME/zorvik (only when
// absolute, as XDG requires), else ~/.local/share/zorvik. The folder is not created here.
std::string defaultDataDirectory(const EnvironmentLookup& environment = processEnvironment());

// The preference file of one profile inside the data folder. Profile names are restricted to
// letters, digits, '-' and '_' so a name can never reach outside the folder.
std::string preferenceFilePath(const std::string& dataDirectory, const std::string& profile);

}  // namespace engine
