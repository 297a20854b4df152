#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace score_server {

// Limits on what a post may carry; the game never comes near them.
inline constexpr int64_t kMaxScore = 2147483647;      // the game reads scores back as 32-bit integers
inline constexpr int32_t kMaxRacesPerPost = 100000;   // races counted between two accepted posts
inline constexpr size_t kMaxNameCodePoints = 32;
inline constexpr size_t kMaxAvatarBytes = 512;
inline constexpr size_t kMaxBatchIdBytes = 64;
inline constexpr size_t kMaxDeviceIdBytes = 128;
inline constexpr int kMaxLimit = 100;

// The game sends its best score rounded; a fractional text is rounded to the nearest
// whole number with halves to the even neighbour, as the game itself rounds.
std::optional<int64_t> ParseScore(std::string_view text);
std::optional<int32_t> ParseRaceCount(std::string_view text);
// "limit" of a ranking query; values above kMaxLimit are cut down to it.
std::optional<int> ParseLimit(std::string_view text);

// Names end up in other players' ranking rows: no row or field separators, no
// control characters and no markup brackets that the game's text renderer interprets.
bool IsValidName(std::string_view text);
// The name as stored: characters IsValidName refuses (and bytes that start no character) dropped,
// cut to kMaxNameCodePoints, so a long first name still ranks. Nothing when no visible character
// is left.
std::optional<std::string> CleanName(std::string_view text);
// The optional "post" field: a client's id for the race counts a post carries.
bool IsValidBatchId(std::string_view text);
// "Null" (no picture) or an http/https link without separators or blanks.
bool IsValidAvatar(std::string_view text);
bool IsValidDeviceId(std::string_view text);
// "Null" or a two-letter code, returned in upper case.
std::optional<std::string> NormaliseCountry(std::string_view text);

}  // namespace score_server
