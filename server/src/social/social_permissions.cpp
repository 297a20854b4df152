/*
 * Handles permission lists kept as comma-separated text. ForEachPart splits a list, Mark ticks the
 * known names in an array, and Join writes the ticked ones in the order of kKnown, which removes
 * repeats. NormaliseScope refuses an unknown name, while MergeScopes skips it.
 */
#include "social/social_permissions.h"

#include <array>

namespace score_server {
namespace {

constexpr std::array kKnown{kPublicProfile, kUserFriends, kEmail, kPublishActions};

// Calls `each` with every comma-separated part; stops and returns false when `each` does.
template <typename Each>
bool ForEachPart(std::string_view text, Each each) {
    while (!text.empty()) {
        size_t comma = text.find(',');
        if (!each(text.substr(0, comma))) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return true;
}

std::string Join(const std::array<bool, kKnown.size()>& chosen) {
    std::string scope;
    for (size_t i = 0; i < kKnown.size(); ++i)
        if (chosen[i]) scope += (scope.empty() ? "" : ",") + std::string(kKnown[i]);
    return scope;
}

bool Mark(std::string_view part, std::array<bool, kKnown.size()>& chosen) {
    // Empty parts pass, so an empty scope or a trailing comma is accepted; "" normalises to "".
    if (part.empty()) return true;
    for (size_t i = 0; i < kKnown.size(); ++i) {
        if (kKnown[i] == part) {
            chosen[i] = true;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> NormaliseScope(std::string_view requested) {
    std::array<bool, kKnown.size()> chosen{};
    if (!ForEachPart(requested, [&](std::string_view part) { return Mark(part, chosen); })) return std::nullopt;
    return Join(chosen);
}

std::string MergeScopes(std::string_view a, std::string_view b) {
    std::array<bool, kKnown.size()> chosen{};
    // `|| true` carries the walk on past an unknown name.
    ForEachPart(a, [&](std::string_view part) { return Mark(part, chosen) || true; });
    ForEachPart(b, [&](std::string_view part) { return Mark(part, chosen) || true; });
    return Join(chosen);
}

bool ScopeHas(std::string_view scope, std::string_view permission) {
    // The callback stops at a match, so a false result means found. Whole parts are compared, not
    // substrings.
    return !ForEachPart(scope, [&](std::string_view part) { return part != permission; });
}

}  // namespace score_server
