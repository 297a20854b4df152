#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace score_server {

inline constexpr std::string_view kPublicProfile = "public_profile";
inline constexpr std::string_view kUserFriends = "user_friends";
inline constexpr std::string_view kEmail = "email";
inline constexpr std::string_view kPublishActions = "publish_actions";

// A requested scope ("user_friends,public_profile") in a fixed order without repeats; empty
// optional when it names a permission the network does not know.
std::optional<std::string> NormaliseScope(std::string_view requested);
// Both scopes together, normalised.
std::string MergeScopes(std::string_view a, std::string_view b);
bool ScopeHas(std::string_view scope, std::string_view permission);

}  // namespace score_server
