/*
 * Builds the platform services for this run, publishes raw pointers to them in the global service
 * table, and polls them from the frame hook. Construction order matters: the social network
 * borrows the HTTP client, the room client borrows the preferences, and the store asks the device
 * facts for its language. Members are destroyed in reverse order of declaration, so the borrowers
 * go before what they borrow.
 */
#include "app/game_services.h"

#include "app/local_store_sheet.h"
#include "content/flow/flow_look.h"
#include "online/location_setting.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/services/atomic_file.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_room_client.h"
#include "platform/web/fetch_http_client.h"
#include "platform/web/idb_preference_store.h"
#else
#include "platform/net/beast_room_client.h"
#include "platform/services/curl_http_client.h"
#endif
#include "platform/services/desktop_notification_scheduler.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/fixed_location_service.h"
#include "platform/services/local_social_network.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_store.h"
#include "platform/services/memory_notification_scheduler.h"
#include "platform/services/system_device_facts.h"
#include "state/game_settings.h"

namespace {

// The locale lookup with LANGUAGE replaced, so a --language code wins over the user's locale.
engine::EnvironmentLookup WithLanguage(const std::string& code) {
    // Wraps the process environment in a lookup that answers LANGUAGE with the given code and
    // passes other names through; an empty code leaves the environment as it is.
    engine::EnvironmentLookup base = engine::processEnvironment();
    if (code.empty()) return base;
    // Captured by value, because the lookup is called after this function has returned.
    return [base, code](const std::string& name) -> std::optional<std::string> {
        if (name == "LANGUAGE") return code;
        return base(name);
    };
}

}  // namespace

GameServices::GameServices(const AppOptions& options, const std::string& dataDirectory) {
    // A failure is only logged, and construction goes on with the same paths.
    if (!engine::ensureDirectory(dataDirectory)) engine::logLine("cannot create the data folder " + dataDirectory);
#ifdef __EMSCRIPTEN__
    preferences_ = std::make_unique<engine::IdbPreferenceStore>(dataDirectory + "/preferences.dat");
    http_ = std::make_unique<engine::FetchHttpClient>();
#else
    preferences_ = std::make_unique<engine::FilePreferenceStore>(dataDirectory + "/preferences.dat");
    http_ = std::make_unique<engine::CurlHttpClient>();
#endif
    engine::SystemDeviceFactsOptions facts;
    facts.dataDirectory = dataDirectory;
    facts.environment = WithLanguage(options.language);
    device_ = std::make_unique<engine::SystemDeviceFacts>(facts);
    location_ = std::make_unique<engine::FixedLocationService>();
    // Command-line values go into the settings before ApplyLocationSetting is called on the
    // location service.
    if (options.location) GameSettings::fixedLocation = options.location;
    if (!options.geocoding.empty()) GameSettings::geocodingBase = options.geocoding;
    ApplyLocationSetting(*location_);
    // The command-line server is read directly here, since main calls SetServerBase only after
    // this constructor returns.
    const std::string socialBase = options.server.empty() ? GameSettings::scoreServerBase : options.server;
    social_ = std::make_unique<engine::LocalSocialNetwork>(*http_, socialBase, dataDirectory + "/social-account.json");
    // Rooms live on the score server's host, read at each connect so a changed base address counts.
    auto roomServer = [] { return GameSettings::scoreServerBase; };
#ifdef __EMSCRIPTEN__
    room_ = std::make_unique<engine::BrowserRoomClient>(roomServer, preferences_.get());
#else
    room_ = std::make_unique<engine::BeastRoomClient>(roomServer, preferences_.get());
#endif
    engine::OverlayLook look;
    look.rounded = content::flow_look::RoundedSprite();
    ads_ = std::make_unique<engine::LocalAdService>(options.ads, look);
    engine::LocalStoreOptions store;
    store.receiptLogPath = dataDirectory + "/receipts.log";
    store.sheet = LocalStoreSheet();
    store.language = device_->systemLanguage();
    store.look = look;
    store.mode = options.store;
    store_ = std::make_unique<engine::LocalStore>(std::move(store));
    if (options.headless) {
        notifications_ = std::make_unique<engine::MemoryNotificationScheduler>();
    } else {
        engine::DesktopNotificationOptions reminders;
        reminders.dataDirectory = dataDirectory;
        auto desktop = std::make_unique<engine::DesktopNotificationScheduler>(reminders);
        // Keeps the concrete type for poll() before ownership moves to the base pointer. In a
        // headless run it stays null, which is how poll() knows to skip it.
        desktopNotifications_ = desktop.get();
        notifications_ = std::move(desktop);
    }
    // Published last, when each object exists; the table holds plain pointers and owns nothing.
    engine::PlatformServices& s = engine::services();
    s.preferences = preferences_.get();
    s.device = device_.get();
    s.http = http_.get();
    s.location = location_.get();
    s.social = social_.get();
    s.room = room_.get();
    // One local ad object fills all three ad roles, so it is polled once.
    s.videoAds = ads_.get();
    s.interstitialAds = ads_.get();
    s.fallbackAds = ads_.get();
    s.store = store_.get();
    s.notifications = notifications_.get();
}

// Pending preferences are flushed first. The table is then emptied while the objects still exist,
// because members are destroyed only after this body ends, so no global pointer is left to a dead
// service.
GameServices::~GameServices() {
    if (preferences_) preferences_->flush();
    engine::services() = {};
}

void GameServices::poll() {
    http_->poll();
    social_->poll();
    room_->poll();
    ads_->poll();
    store_->poll();
    if (desktopNotifications_) desktopNotifications_->poll();
}

bool GameServices::quitRequested() const { return device_->quitRequested(); }
