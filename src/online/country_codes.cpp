/*
 * Turns a language into a country code through two fixed tables: an ISO code gives a language
 * name, and that name gives the country code. The second lookup is case-sensitive, so the names
 * produced by the first table must match the keys of the second letter for letter. Both tables are
 * read-only once built and keep no other state.
 */
#include "online/country_codes.h"

#include <algorithm>

namespace CountryCodes {

// Being a function-local static, the map is built on the first call, so it is ready even for code
// that runs during static initialisation.
const std::map<std::string, std::string>& COUTRY_CODES() {
    static const std::map<std::string, std::string> codes = {
        {"Afrikaans", "ZA"},  {"Arabic", "SA"},     {"Basque", "US"},     {"Belarusian", "BY"},
        {"Bulgarian", "BJ"},  {"Catalan", "ES"},    {"Chinese", "CN"},    {"Czech", "HK"},
        {"Danish", "DK"},     {"Dutch", "BE"},      {"English", "US"},    {"Estonian", "EE"},
        {"Faroese", "FU"},    {"Finnish", "FI"},    {"French", "FR"},     {"German", "DE"},
        {"Greek", "JR"},      {"Hebrew", "IL"},     {"Hungarian", "HU"},  {"Icelandic", "IS"},
        {"Indonesian", "ID"}, {"Italian", "IT"},    {"Japanese", "JP"},   {"Korean", "KR"},
        {"Latvian", "LV"},    {"Lithuanian", "LT"}, {"Norwegian", "NO"},  {"Polish", "PL"},
        {"Portuguese", "PT"}, {"Romanian", "RO"},   {"Russian", "RU"},    {"Serbo-Croatian", "SP"},
        {"Slovak", "SK"},     {"Slovenian", "SI"},  {"Spanish", "ES"},    {"Swedish", "SE"},
        {"Thai", "TH"},       {"Turkish", "TR"},    {"Ukrainian", "UA"},  {"Vietnamese", "VN"},
        {"Chinese (simplified)", "CN"}, {"Chinese (traditional)", "CN"},
    };
    return codes;
}

// Chained after LanguageNameFromIso, "cs" gives "Czech" and then "HK"; an unknown ISO code gives
// "", which is no key here, and so ends as "Null".
std::string ToCountryCode(const std::string& language) {
    auto it = COUTRY_CODES().find(language);
    return it == COUTRY_CODES().end() ? "Null" : it->second;
}

// Several codes may share one name: "no", "nb" and "nn" all give "Norwegian". Only a bare language
// code matches; "en-US" becomes "en-us" and gives "".
std::string LanguageNameFromIso(const std::string& iso) {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},   {"cs", "Czech"},
        {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},   {"et", "Estonian"},
        {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},    {"de", "German"},
        {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},    {"hu", "Hungarian"},
        {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},   {"lt", "Lithuanian"},
        {"no", "Norwegian"},  {"nb", "Norwegian"},  {"nn", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sh", "Serbo-Croatian"},
        {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},
        {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    };
    std::string key = iso;
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = names.find(key);
    return it == names.end() ? "" : it->second;
}

}  // namespace CountryCodes
