#pragma once
#include <map>
#include <string>

// The country code the score server groups a player under, guessed from the system language.
namespace CountryCodes {
// System-language name ("Czech") to code ("HK"), exactly as the score server expects them.
const std::map<std::string, std::string>& COUTRY_CODES();
// "Null" for a language missing from the map.
std::string ToCountryCode(const std::string& language);
// The system-language name for an ISO 639-1 code such as "cs"; "" when unknown.
std::string LanguageNameFromIso(const std::string& isoCode);
}  // namespace CountryCodes
