#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace score_server {

// Device identifiers are stored only as HMAC-SHA256 under a server-side key, so a copy of
// the database neither reveals them nor lets anyone post as another device.
class IdHasher {
public:
    explicit IdHasher(std::string key);

    // Reads the key from a file written by an operator; at least 32 bytes.
    static IdHasher FromKeyFile(const std::filesystem::path& path);
    // Uses "<dir>/hash.key", creating it once with fresh random bytes and mode 0600.
    static IdHasher FromDataDir(const std::filesystem::path& dir);

    // Lower-case hex of the keyed hash. Safe to call from many threads at once.
    std::string Hash(std::string_view deviceId) const;

private:
    // The digest states after the padded key, made once: a hash then only copies them
    // instead of setting up the key (and looking up the digest) again for every call.
    struct Keyed;
    std::shared_ptr<const Keyed> keyed_;
};

}  // namespace score_server
