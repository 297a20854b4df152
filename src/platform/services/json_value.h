#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using JsonValue = nlohmann::json;

// Never throws: bad input gives a null value and, if asked, the reason.
JsonValue parseJson(std::string_view text, std::string* problem = nullptr);

// Follows a "/"-separated path of object keys and array indices ("data/0/id"); nullptr when
// any step is missing or of the wrong kind, where nlohmann's own accessors would throw.
const JsonValue* jsonFind(const JsonValue& value, std::string_view path);
std::string jsonText(const JsonValue& value, std::string_view path, const std::string& fallback = "");
long long jsonInteger(const JsonValue& value, std::string_view path, long long fallback = 0);

}  // namespace engine
