#pragma once
#include <memory>
#include <string>

#include "platform/core/component.h"

namespace engine {
class HttpRequest;
}

// Finds the player's two-letter country code once per start: a guess from the system language,
// then, when the player allows location access, the country of the device's position asked from
// the reverse-geocoding service. The code is stored scrambled for the score-server client.
class GetCountryPlayer : public engine::Cloneable<GetCountryPlayer> {
public:
    GetCountryPlayer() = default;
    GetCountryPlayer(const GetCountryPlayer& o) : Cloneable(o), nameVarCodeCountry(o.nameVarCodeCountry) {}

    std::string nameVarCodeCountry = "CodeCountry";

    // Routine state, readable by tests and the debug view.
    int maximumWait = 20;
    double latitude = 0;
    double longitude = 0;
    std::string link;
    std::string countryCode;
    bool countryFound = false;

    // The code for a system-language name ("Czech" gives "HK"); "Null" when it has none.
    static std::string ToCountryCode(const std::string& language);

    void onFirstFrame() override;

private:
    engine::Routine GetCountryCode();
    std::shared_ptr<engine::HttpRequest> request_;
};
