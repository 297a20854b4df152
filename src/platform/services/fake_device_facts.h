#pragma once
#include <string>
#include <vector>

#include "platform/services/device_facts.h"

namespace engine {

// Scripted facts for tests: every answer is set by the test, every request is recorded.
// openUrl applies the same web-address rule as the real one.
class FakeDeviceFacts final : public DeviceFacts {
public:
    std::string stableDeviceId() override { return deviceId_; }
    std::string systemLanguage() const override { return language_; }
    LocalDateTime localNow() const override { return now_; }
    bool openUrl(const std::string& url) override;
    void requestQuit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

    void setDeviceId(std::string id) { deviceId_ = std::move(id); }
    void setSystemLanguage(std::string language) { language_ = std::move(language); }
    void setLocalNow(const LocalDateTime& now) { now_ = now; }
    // Addresses accepted by openUrl, in order.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    std::string deviceId_ = "0123456789abcdef0123456789abcdef";
    std::string language_ = "en";
    LocalDateTime now_{2024, 1, 1, 12, 0, 0, 1};
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
};

}  // namespace engine
