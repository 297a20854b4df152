#include "id_hasher.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace score_server {
namespace {

constexpr size_t kMinKeyBytes = 32;
constexpr size_t kNewKeyBytes = 32;

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read hash key file " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

IdHasher::IdHasher(std::string key) : key_(std::move(key)) {
    if (key_.size() < kMinKeyBytes) throw std::runtime_error("hash key is shorter than 32 bytes");
}

IdHasher IdHasher::FromKeyFile(const std::filesystem::path& path) { return IdHasher(ReadWholeFile(path)); }

IdHasher IdHasher::FromDataDir(const std::filesystem::path& dir) {
    std::filesystem::path path = dir / "hash.key";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno != EEXIST) throw std::runtime_error("cannot create " + path.string() + ": " + std::strerror(errno));
        return FromKeyFile(path);
    }
    unsigned char key[kNewKeyBytes];
    bool written = RAND_bytes(key, sizeof key) == 1 && ::write(fd, key, sizeof key) == static_cast<ssize_t>(sizeof key) &&
                   ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(path.c_str());
        throw std::runtime_error("cannot write " + path.string());
    }
    return IdHasher(std::string(reinterpret_cast<char*>(key), sizeof key));
}

std::string IdHasher::Hash(std::string_view deviceId) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(deviceId.data()),
              deviceId.size(), digest, &length)) {
        throw std::runtime_error("HMAC failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 15]);
    }
    return hex;
}

}  // namespace score_server
