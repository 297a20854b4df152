#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace score_server {

inline constexpr size_t kAccountIdDigits = 15;

// Names compare without regard to ASCII case.
std::string NameKey(std::string_view name);
// A ranking-safe name (see IsValidName) without commas, which separate app-request recipients,
// and other than "Null", the game's word for no name.
bool IsAccountName(std::string_view name);

}  // namespace score_server
