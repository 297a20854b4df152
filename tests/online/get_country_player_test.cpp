/*
 * Checks how the player's country code is found, stored and sent on. The device language gives a
 * first guess; when a position is available, a geocoding request follows and its country takes the
 * guess's place. GetCountryPlayer begins its work on its first frame, so language, position,
 * stored code and HTTP client all have to be in place before Start(). Failures are played by
 * scripted clients, while the tests with LocalHttpServer send real requests through curl. The last
 * tests call the reply parser, the link writer and the location setting directly.
 */
#include <algorithm>
#include <map>

#include "local_http_server.h"
#include "online/country_codes.h"
#include "online/geocoding_reply.h"
#include "online/get_country_player.h"
#include "online/location_setting.h"
#include "online/score_server_client.h"
#include "online_fixture.h"
#include "platform/services/curl_http_client.h"

namespace {

// A reply shaped like the service's: the locality component comes before the country one.
const char* const kPragueReply = R"(<?xml version="1.0" encoding="UTF-8"?>
<GeocodeResponse>
 <status>OK</status>
 <result>
  <type>street_address</type>
  <formatted_address>Staroměstské nám. 1, 110 00 Praha 1, Czechia</formatted_address>
  <address_component>
   <long_name>Praha</long_name>
   <short_name>PR</short_name>
   <type>locality</type>
   <type>political</type>
  </address_component>
  <address_component>
   <long_name>Czechia</long_name>
   <short_name>CZ</short_name>
   <type>country</type>
   <type>political</type>
  </address_component>
  <address_component>
   <long_name>110 00</long_name>
   <short_name>110 00</short_name>
   <type>postal_code</type>
  </address_component>
 </result>
 <result>
  <address_component><short_name>SK</short_name><type>country</type></address_component>
 </result>
</GeocodeResponse>)";

class GetCountryPlayerTest : public OnlineFixture {
protected:
    // The component starts with its object's first frame.
    GetCountryPlayer& Start() {
        // Each call adds one more finder to the same runtime, and the earlier ones stay there,
        // which matters to the tests that call this in a loop.
        GetCountryPlayer& finder = rt.create("GetCountryPlayer").add<GetCountryPlayer>();
        Frame();
        return finder;
    }
};

TEST_F(GetCountryPlayerTest, TheLanguageGuessesTheCodeWhenLocationIsOff) {
    // No position is set, so the language decides alone: cs is Czech, and the table gives HK for
    // it.
    device.setSystemLanguage("cs");
    Start();
    RunSeconds(1);
    EXPECT_EQ(StoredCountry(), "HK");
    // The raw stored text must differ from the code, so it can be compared only after
    // StoredCountry() has decoded it.
    EXPECT_NE(store.getString("CodeCountrymh"), "HK") << "stored scrambled";
    EXPECT_TRUE(scripted.requests().empty());
}

TEST_F(GetCountryPlayerTest, OnlyAMissingOrNullCodeIsReplacedByTheGuess) {
    struct Case {
        std::string stored, language, expected;
    };
    // An empty code and the text \"Null\" both count as missing. With el, Greek gives JR, but a
    // stored DE wins over it; a language without an entry leaves \"Null\" as the code.
    const std::vector<Case> cases = {
        {"Null", "el", "JR"},
        {"", "eu", "US"},
        {"DE", "el", "DE"},    // a code found earlier stays
        {"", "xx", "Null"},    // a language the table lacks
        {"", "", "Null"},
    };
    for (const Case& c : cases) {
        // The stored code is written again for each case, since the finder of the case before may
        // have replaced it.
        StoreCountry(c.stored);
        device.setSystemLanguage(c.language);
        Start();
        EXPECT_EQ(StoredCountry(), c.expected) << "stored \"" << c.stored << "\", language " << c.language;
    }
}

TEST_F(GetCountryPlayerTest, TheTableKeepsTheServersOwnCodes) {
    // These are the table's own values and not ISO codes: Czech gives HK here, while the geocoding
    // reply for Prague gives CZ. An unknown language gives the text \"Null\", not an empty string.
    const std::vector<std::pair<std::string, std::string>> unusual = {
        {"Czech", "HK"}, {"Basque", "US"}, {"Bulgarian", "BJ"}, {"Greek", "JR"},
        {"Faroese", "FU"}, {"Serbo-Croatian", "SP"}, {"Chinese (traditional)", "CN"}, {"Klingon", "Null"}};
    for (const auto& [language, code] : unusual) EXPECT_EQ(GetCountryPlayer::ToCountryCode(language), code);
    // The size is fixed as well, so an entry added or dropped by accident fails here even if none
    // of the pairs above is touched.
    EXPECT_EQ(CountryCodes::COUTRY_CODES().size(), 42u);
}

TEST_F(GetCountryPlayerTest, ThePositionsCountryReplacesTheGuessOverARealSocket) {
    LocalHttpServer geocoder([](const LocalHttpServer::Request&) {
        return LocalHttpServer::Response{200, kPragueReply, "application/xml"};
    });
    engine::CurlHttpClient curl;
    UseHttp(curl);
    // The lookup address is built from this base, so it has to point at the local server before
    // the finder starts.
    GameSettings::geocodingBase = geocoder.url("");
    // The guess for cs is HK, so a CZ at the end can only have come from the reply.
    device.setSystemLanguage("cs");
    location.setPosition(50.0875, 14.4214);

    GetCountryPlayer& finder = Start();
    // A real socket takes an unknown time to answer, so the test waits for the result instead of
    // running a fixed number of seconds.
    ASSERT_TRUE(RunUntil([&] { return finder.countryFound; }));

    ASSERT_EQ(geocoder.received().size(), 1u);
    EXPECT_EQ(geocoder.received()[0].method, "GET");
    EXPECT_EQ(geocoder.received()[0].target, "/maps/api/geocode/xml?latlng=50.0875,14.4214&sensor=true");
    EXPECT_EQ(finder.link, geocoder.url("/maps/api/geocode/xml?latlng=50.0875,14.4214&sensor=true"));
    EXPECT_EQ(finder.countryCode, "CZ");
    EXPECT_EQ(StoredCountry(), "CZ");
    // The finder switches the location service off again once it has its position.
    EXPECT_EQ(location.status(), engine::LocationStatus::stopped);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), finder.link), log.lines.end()) << "the link is logged";
}

TEST_F(GetCountryPlayerTest, TheFoundCodeReachesTheScorePostAndTheCountryQuery) {
    // One server plays both the geocoder and the score server. The geocoding target carries a
    // query and is matched by its beginning, the score post by its full path; the ranking request
    // gets \"null\", and its callback must still be called.
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        if (request.target.rfind("/maps/api/geocode/xml", 0) == 0)
            return LocalHttpServer::Response{200, kPragueReply, "application/xml"};
        if (request.target == "/PostScoreKV.php") return LocalHttpServer::Response{200, "Done"};
        return LocalHttpServer::Response{200, "null"};
    });
    engine::CurlHttpClient curl;
    UseHttp(curl);
    GameSettings::geocodingBase = server.url("");
    Modules::SetServerBase(server.url(""));
    // Here the position takes the route through the settings: ApplyLocationSetting() hands it to
    // the service, which has to happen before the finder starts.
    GameSettings::fixedLocation = std::make_pair(50.0875, 14.4214);
    ApplyLocationSetting(location);
    device.setSystemLanguage("en");
    GetCountryPlayer& finder = Start();
    ASSERT_TRUE(RunUntil([&] { return finder.countryFound; }));
    // The setting is global, so it is cleared once the lookup is done and does not reach the tests
    // that follow.
    GameSettings::fixedLocation.reset();

    bool statusPost = false, ranked = false;
    // Both requests are under way at once and may arrive in either order, which is why the bodies
    // are looked up by target below.
    host.startRoutine(ScoreServerClient::PostScore(statusPost));
    host.startRoutine(ScoreServerClient::GetScoreCountry([&](std::vector<NumberedRankingRow>) { ranked = true; }));
    ASSERT_TRUE(RunUntil([&] { return statusPost && ranked; }));
    std::map<std::string, std::string> bodies;
    for (const auto& request : server.received()) bodies[request.target] = request.body;
    // The ampersands on both sides make sure that the whole field is CZ, not just the start of a
    // longer value.
    EXPECT_NE(bodies["/PostScoreKV.php"].find("&country=CZ&"), std::string::npos) << bodies["/PostScoreKV.php"];
    EXPECT_EQ(bodies["/GetScoreCountryKV.php"], "table=useKorvane&limit=30&country=CZ");
}

TEST_F(GetCountryPlayerTest, FailedLookupsLeaveTheStoredCode) {
    // A known code is stored first, so any change made by a failed lookup can be seen.
    StoreCountry("DE");
    location.setPosition(-33.9, 18.4);
    struct Case {
        const char* what;
        engine::ScriptedReply reply;
    };
    // Two replies carry a tempting code. ZA comes under a status other than OK and must be ignored
    // although its component is a country; CT comes with OK but belongs to a locality. The 500
    // reply shows that an OK inside the body does not outweigh the HTTP status.
    const std::vector<Case> cases = {
        {"no results", {200, "<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>"}},
        {"over limit", {200, "<GeocodeResponse><status>OVER_QUERY_LIMIT</status><result><address_component>"
                             "<short_name>ZA</short_name><type>country</type></address_component></result>"
                             "</GeocodeResponse>"}},
        {"not xml", {200, "<html><body>oops"}},
        {"no country", {200, "<GeocodeResponse><status>OK</status><result><address_component>"
                             "<short_name>CT</short_name><type>locality</type></address_component></result>"
                             "</GeocodeResponse>"}},
        {"server error", {500, "<GeocodeResponse><status>OK</status></GeocodeResponse>"}},
        {"no network", {0, "", "Couldn't resolve host name"}},
    };
    for (const Case& c : cases) {
        // A new client for each case keeps the count to that case. Exactly one request means that
        // the lookup is not repeated and that finders left from earlier cases do not ask again.
        engine::ScriptedHttpClient client;
        client.replyWhen([](const engine::RecordedRequest&) { return true; }, c.reply);
        UseHttp(client);
        Start();
        RunSeconds(1);
        EXPECT_EQ(client.requests().size(), 1u) << c.what;
        EXPECT_EQ(StoredCountry(), "DE") << c.what;
    }
}

TEST_F(GetCountryPlayerTest, ALocationThatNeverStartsIsGivenUpAfterTwentySeconds) {
    StoreCountry("DE");
    location.setPosition(1, 2);
    // The service stays in its starting state until told otherwise, so only the finder's own limit
    // can end the wait.
    location.setStartOutcome(engine::LocationStatus::initialising);
    GetCountryPlayer& finder = Start();
    // The two runs sit on either side of the limit: at 19.5 seconds the finder is still waiting,
    // and at 20.5 the count has reached 0 and the service is stopped.
    RunSeconds(19.5f);
    EXPECT_EQ(location.status(), engine::LocationStatus::initialising);
    EXPECT_GT(finder.maximumWait, 0);
    RunSeconds(1);
    EXPECT_EQ(finder.maximumWait, 0);
    EXPECT_EQ(location.status(), engine::LocationStatus::stopped);
    EXPECT_TRUE(scripted.requests().empty());
    EXPECT_EQ(StoredCountry(), "DE");
}

TEST_F(GetCountryPlayerTest, ALocationThatFailsWhileStartingAsksNothing) {
    location.setPosition(1, 2);
    location.setStartOutcome(engine::LocationStatus::initialising);
    Start();
    RunSeconds(3);
    // The failure comes after 3 seconds, and the check follows at 4.5, long before the
    // twenty-second limit could explain the stop.
    location.finishStarting(engine::LocationStatus::failed);
    RunSeconds(1.5f);
    // The status has moved on from failed to stopped, so the finder also stops the service when it
    // never came up.
    EXPECT_EQ(location.status(), engine::LocationStatus::stopped);
    EXPECT_TRUE(scripted.requests().empty());
}

TEST(GeocodingReply, TheCountryComponentOfTheFirstResultCounts) {
    // Two wrong answers are within reach: PR, the locality's short name, comes earlier in the same
    // result, and SK is the country of the second result.
    EXPECT_EQ(CountryFromGeocodingReply(kPragueReply), "CZ");
    // A country component without a short name never borrows the locality's.
    EXPECT_EQ(CountryFromGeocodingReply("<r><status>OK</status><result><address_component><short_name>PR"
                                        "</short_name><type>locality</type></address_component>"
                                        "<address_component><long_name>Czechia</long_name><type>country</type>"
                                        "</address_component></result></r>"),
              std::nullopt);
}

TEST(GeocodingReply, LinksWritePlainDecimals) {
    EXPECT_EQ(GeocodingLink("http://g", 50.0875, 14.4214), "http://g/maps/api/geocode/xml?latlng=50.0875,14.4214&sensor=true");
    // A small value must be written out as 0.00001, not as 1e-05, and the whole numbers in the
    // next case get no decimal point.
    EXPECT_EQ(GeocodingLink("http://g", -33.9, 0.00001), "http://g/maps/api/geocode/xml?latlng=-33.9,0.00001&sensor=true");
    EXPECT_EQ(GeocodingLink("http://g", 0, -120), "http://g/maps/api/geocode/xml?latlng=0,-120&sensor=true");
}

TEST(LocationSetting, APositionFromTheSettingsEnablesTheService) {
    engine::FixedLocationService location;
    GameSettings::fixedLocation = std::make_pair(48.85, 2.35);
    ApplyLocationSetting(location);
    EXPECT_TRUE(location.isEnabledByUser());
    // The position is read after start(), in the order a real lookup would use.
    location.start();
    EXPECT_DOUBLE_EQ(location.lastLatitude(), 48.85);
    EXPECT_DOUBLE_EQ(location.lastLongitude(), 2.35);

    // Applying an empty setting has to switch the service off again, so the setting works in both
    // directions; it also leaves the global value clear for other tests.
    GameSettings::fixedLocation.reset();
    ApplyLocationSetting(location);
    EXPECT_FALSE(location.isEnabledByUser());
}

}  // namespace
