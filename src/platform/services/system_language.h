#pragma once
#include <string>

#include "platform/services/data_directory.h"

namespace engine {

// The user's language from LANGUAGE (its first entry), LC_ALL, LC_MESSAGES or LANG, first that
// names one: "ru_RU.UTF-8" gives "ru". "C" and "POSIX" name no language; none at all gives "".
std::string languageFromEnvironment(const EnvironmentLookup& environment);

}  // namespace engine
