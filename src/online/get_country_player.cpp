/*
 * Makes sure a country code is stored, then tries to improve it from the device's position. The
 * first frame saves a guess from the system language if nothing usable is stored, and starts
 * GetCountryCode when location is enabled. That routine overwrites the stored code only after a
 * successful geocoding reply, so its failing paths keep the earlier value.
 */
#include "online/get_country_player.h"

#include <utility>

#include "online/country_codes.h"
#include "online/geocoding_reply.h"
#include "online/request_wait.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/services/device_facts.h"
#include "platform/services/http_client.h"
#include "platform/services/location_service.h"
#include "state/game_settings.h"
#include "state/save_load_data.h"

std::string GetCountryPlayer::ToCountryCode(const std::string& language) {
    return CountryCodes::ToCountryCode(language);
}

void GetCountryPlayer::onFirstFrame() {
    std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // "Null" counts as nothing stored, so a language that had no code is looked up again at the
    // next start.
    if (stored.empty() || stored == "Null") {
        engine::DeviceFacts* device = engine::services().device;
        std::string language = CountryCodes::LanguageNameFromIso(device ? device->systemLanguage() : "");
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(language), true);
    }
    engine::LocationService* location = engine::services().location;
    if (location && location->isEnabledByUser()) startRoutine(GetCountryCode());
}

engine::Routine GetCountryPlayer::GetCountryCode() {
    // The pointer is dereferenced untested because onFirstFrame checks it before starting this
    // routine.
    engine::LocationService& location = *engine::services().location;
    location.start();
    maximumWait = 20;
    // Allows up to 20 waits of one second; a counter that reaches 0 is treated as a timeout
    // whatever the status is by then.
    while (location.status() == engine::LocationStatus::initialising && maximumWait > 0) {
        co_await engine::waitSeconds(1.0f);
        --maximumWait;
    }
    if (maximumWait <= 0 || location.status() == engine::LocationStatus::failed) {
        location.stop();
        co_return;
    }
    latitude = location.lastLatitude();
    longitude = location.lastLongitude();
    location.stop();

    engine::HttpClient* http = engine::services().http;
    if (!http) co_return;
    link = GeocodingLink(GameSettings::geocodingBase, latitude, longitude);
    engine::logLine(link);
    request_ = http->get(link);
    co_await WaitForRequest(request_);
    // The local pointer keeps the reply alive while the member is emptied, so no finished request
    // stays behind on the early returns below.
    std::shared_ptr<engine::HttpRequest> reply = std::exchange(request_, nullptr);
    if (!reply->error().empty()) {
        engine::logLine("Geocoding failed: " + reply->error());
        co_return;
    }
    // Reset first, so a reply without a country leaves false and an empty code rather than an
    // older result.
    countryFound = false;
    countryCode.clear();
    if (std::optional<std::string> code = CountryFromGeocodingReply(reply->text())) {
        countryFound = true;
        countryCode = *code;
        SaveLoadData::SaveData(nameVarCodeCountry, countryCode, true);
    }
}
