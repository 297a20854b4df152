#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/services/data_directory.h"
#include "platform/services/device_facts.h"
#include "platform/services/url_launcher.h"

namespace engine {

struct SystemDeviceFactsOptions {
    std::string dataDirectory;  // empty: defaultDataDirectory()
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    EnvironmentLookup environment = processEnvironment();
    std::string urlOpener = "xdg-open";
};

// The desktop's facts: id kept in the data folder, language from the locale variables, local
// time from the clock in the process's time zone, addresses opened by the desktop's opener.
class SystemDeviceFacts final : public DeviceFacts {
public:
    explicit SystemDeviceFacts(SystemDeviceFactsOptions options = {});

    std::string stableDeviceId() override;
    std::string systemLanguage() const override;
    LocalDateTime localNow() const override;
    bool openUrl(const std::string& url) override;
    void requestQuit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

private:
    SystemDeviceFactsOptions options_;
    UrlLauncher launcher_;
    std::optional<std::string> deviceId_;
    bool quitRequested_ = false;
};

}  // namespace engine
