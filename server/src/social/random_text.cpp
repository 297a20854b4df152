/*
 * Turns bytes from OpenSSL's generator into hex or decimal text; a failed draw throws instead of
 * yielding weak text.
 */
#include "social/random_text.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace score_server {
namespace {

std::vector<unsigned char> RandomBytes(size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

}  // namespace

std::string RandomHex(size_t bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    // High half first: 0xA7 becomes "a7", so 32 bytes give 64 characters.
    for (unsigned char b : RandomBytes(bytes)) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 15]);
    }
    return text;
}

std::string RandomDigits(size_t digits) {
    std::string text;
    // Bytes of 250 and above are dropped so every digit is equally likely.
    while (text.size() < digits) {
        // A round can fall short through dropped bytes; the loop then draws again.
        for (unsigned char b : RandomBytes(digits)) {
            if (b >= 250 || text.size() == digits) continue;
            if (text.empty() && b % 10 == 0) continue;
            text.push_back(static_cast<char>('0' + b % 10));
        }
    }
    return text;
}

}  // namespace score_server
