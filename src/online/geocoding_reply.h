#pragma once
#include <optional>
#include <string>

// Reads the country out of a reverse-geocoding reply in its XML form: the short name of the first
// address component of the first result that is typed "country". None when the status is not
// "OK", the reply is not XML, or no such component exists.
std::optional<std::string> CountryFromGeocodingReply(const std::string& xml);

// The request for a position: base + "/maps/api/geocode/xml?latlng=LAT,LNG&sensor=true".
std::string GeocodingLink(const std::string& base, double latitude, double longitude);
