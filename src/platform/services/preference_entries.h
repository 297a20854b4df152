#pragma once
#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::string, int>;
using PreferenceEntries = std::map<std::string, PreferenceValue>;

}  // namespace engine
