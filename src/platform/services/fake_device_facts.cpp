/*
 * Records an address only when isWebAddress() accepts it; a refused one leaves no trace.
 */
#include "platform/services/fake_device_facts.h"

#include "platform/services/url_launcher.h"

namespace engine {

bool FakeDeviceFacts::openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    openedUrls_.push_back(url);
    return true;
}

}  // namespace engine
