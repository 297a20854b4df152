/*
 * Extracts a country code from a geocoding reply and builds the request link for a position. Both
 * work on their arguments alone, with no network access or shared state.
 */
#include "online/geocoding_reply.h"

#include <cstdio>
#include <string_view>

#include "platform/services/xml_document.h"

std::optional<std::string> CountryFromGeocodingReply(const std::string& xml) {
    engine::XmlDocument document = engine::XmlDocument::parse(xml);
    if (!document.isValid()) return std::nullopt;
    if (std::string_view(document.firstElement("status").text().get()) != "OK") return std::nullopt;

    bool countryFound = false;
    std::optional<std::string> countryCode;
    for (pugi::xml_node part : document.firstElement("result").children()) {
        if (std::string_view(part.name()) != "address_component") continue;
        // The short name is taken from the country component itself, so a country component
        // without one never stores the locality's name read just before it.
        std::optional<std::string> shortName;
        bool isCountry = false;
        // The fields are all read before the component is judged, so short_name and type may come
        // in either order and type may repeat.
        for (pugi::xml_node field : part.children()) {
            std::string_view name = field.name();
            if (name == "short_name")
                shortName = field.text().get();
            else if (name == "type" && std::string_view(field.text().get()) == "country")
                isCountry = true;
        }
        // The first country component ends the search even without a short name; the result is
        // then nullopt, just as when no country is found.
        if (isCountry) {
            countryFound = true;
            countryCode = shortName;
            break;
        }
    }
    if (!countryFound || !countryCode || countryCode->empty()) return std::nullopt;
    return countryCode;
}

namespace {
// Plain decimal text, never an exponent: the service reads "50.0875", not "5.00875e+01".
std::string DecimalText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string out = text;
    size_t point = out.find('.');
    // Fixed six-decimal output is trimmed from the right: 50.0875 goes from "50.087500" to
    // "50.0875", and 14 from "14.000000" through "14." to "14". Requiring a point protects the
    // zeros of a whole number such as "100".
    if (point != std::string::npos) {
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
    }
    // A tiny negative value such as -0.0000001 prints as "-0.000000" and is trimmed to "-0".
    if (out == "-0") out = "0";
    return out;
}
}  // namespace

std::string GeocodingLink(const std::string& base, double latitude, double longitude) {
    return base + "/maps/api/geocode/xml?latlng=" + DecimalText(latitude) + "," + DecimalText(longitude) +
           "&sensor=true";
}
