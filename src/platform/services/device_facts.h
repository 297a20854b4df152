#pragma once
#include <string>

#include "platform/services/clock.h"

namespace engine {

// Facts about the device and the application the game asks for.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;

    // The same text on every start of this installation; never the machine's own identifier.
    virtual std::string stableDeviceId() = 0;
    // Lower-case language code such as "ru", or "" when the system names none.
    virtual std::string systemLanguage() const = 0;
    virtual LocalDateTime localNow() const = 0;
    // Opens an http or https address in the system browser; false if refused or not started.
    virtual bool openUrl(const std::string& url) = 0;
    // Asks the application to end after the current frame.
    virtual void requestQuit() = 0;
    virtual bool quitRequested() const = 0;
};

}  // namespace engine
