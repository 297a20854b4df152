/*
 * Turns nlohmann::json parse errors and lookups that find nothing into plain return values: a null
 * document, a null pointer or the caller's fallback. The typed readers both resolve their path
 * through jsonFind, so one set of path rules holds for both.
 */
#include "platform/services/json_value.h"

#include <charconv>

namespace engine {

JsonValue parseJson(std::string_view text, std::string* problem) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& error) {
        if (problem) *problem = error.what();
        return nullptr;
    }
}

const JsonValue* jsonFind(const JsonValue& value, std::string_view path) {
    const JsonValue* at = &value;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        // The rest turns empty after the last step and ends the loop, so a trailing slash changes
        // nothing and an empty path gives the value itself.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (at->is_object()) {
            auto found = at->find(std::string(step));
            if (found == at->end()) return nullptr;
            at = &*found;
        } else if (at->is_array()) {
            size_t index = 0;
            auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step must be a number within the array: "1x" stops early at the x, and
            // "-1" does not parse as an unsigned index.
            if (error != std::errc() || end != step.data() + step.size() || index >= at->size())
                return nullptr;
            at = &(*at)[index];
        } else {
            return nullptr;
        }
    }
    return at;
}

std::string jsonText(const JsonValue& value, std::string_view path, const std::string& fallback) {
    const JsonValue* found = jsonFind(value, path);
    return found && found->is_string() ? found->get<std::string>() : fallback;
}

long long jsonInteger(const JsonValue& value, std::string_view path, long long fallback) {
    const JsonValue* found = jsonFind(value, path);
    // A number written as 3.0 is a float to nlohmann, so it gives the fallback.
    return found && found->is_number_integer() ? found->get<long long>() : fallback;
}

}  // namespace engine
