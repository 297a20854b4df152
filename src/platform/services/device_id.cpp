/*
 * Gives the installation a random id that stays the same between starts. The stored id is used
 * only if it passes isDeviceId(); otherwise a new one is drawn from the system's random source and
 * written back.
 */
#include "platform/services/device_id.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>

#include "platform/log.h"
#include "platform/services/atomic_file.h"

namespace engine {
namespace {

constexpr size_t kIdBytes = 16;

std::string randomHexId() {
    std::uint8_t bytes[kIdBytes];
    size_t filled = 0;
    // getrandom() may be interrupted by a signal or return fewer bytes than asked, so the loop
    // continues from the bytes already filled.
    while (filled < kIdBytes) {
#ifdef __EMSCRIPTEN__
        // The browser has no getrandom(); getentropy() reads its crypto source.
        ssize_t got = ::getentropy(bytes + filled, kIdBytes - filled) == 0 ? static_cast<ssize_t>(kIdBytes - filled) : -1;
#else
        ssize_t got = ::getrandom(bytes + filled, kIdBytes - filled, 0);
#endif
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        filled += static_cast<size_t>(got);
    }
    // After any other error the whole array is drawn again from std::random_device, including
    // bytes already filled.
    if (filled < kIdBytes) {
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
    }
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (std::uint8_t byte : bytes) {
        // High half first, so the byte 0x3F becomes "3f".
        id += hex[byte >> 4];
        id += hex[byte & 0xF];
    }
    return id;
}

}  // namespace

bool isDeviceId(const std::string& text) {
    if (text.size() != kIdBytes * 2) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string loadOrCreateDeviceId(const std::string& dataDirectory) {
    const std::string path = dataDirectory + "/device-id";
    if (std::optional<std::string> stored = readWholeFile(path)) {
        // Only the first line counts; without a newline find() returns npos and substr() takes the
        // whole text.
        std::string id = stored->substr(0, stored->find('\n'));
        if (isDeviceId(id)) return id;
        logLine("Device id file " + path + " is damaged; making a new id");
    }
    std::string id = randomHexId();
    if (!ensureDirectory(dataDirectory) || !writeFileAtomically(path, id + "\n"))
        logLine("Device id not stored; it will change on the next start");
    return id;
}

}  // namespace engine
