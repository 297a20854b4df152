#include "platform/services/system_device_facts.h"

#include "platform/services/device_id.h"
#include "platform/services/system_language.h"

namespace engine {

SystemDeviceFacts::SystemDeviceFacts(SystemDeviceFactsOptions options)
    : options_(std::move(options)), launcher_(options_.urlOpener) {
    if (options_.dataDirectory.empty()) options_.dataDirectory = defaultDataDirectory(options_.environment);
    if (!options_.clock) options_.clock = std::make_shared<SystemClock>();
}

std::string SystemDeviceFacts::stableDeviceId() {
    // Read once: the id must not change while the game runs, even if the file is touched.
    if (!deviceId_) deviceId_ = loadOrCreateDeviceId(options_.dataDirectory);
    return *deviceId_;
}

std::string SystemDeviceFacts::systemLanguage() const {
    return languageFromEnvironment(options_.environment);
}

LocalDateTime SystemDeviceFacts::localNow() const {
    return toLocalDateTime(options_.clock->now());
}

bool SystemDeviceFacts::openUrl(const std::string& url) {
    return launcher_.open(url);
}

}  // namespace engine
