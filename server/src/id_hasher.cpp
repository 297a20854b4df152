/*
 * Computes HMAC-SHA256 of device ids under a key that is passed in, read from a file or created in
 * a data directory. Constructing a hasher feeds the two padded key blocks into two digest states;
 * each hash copies these into a per-thread context and carries on from there. Copies of a hasher
 * share the states, which stay unchanged after construction. Failures are thrown as
 * std::runtime_error.
 */
#include "id_hasher.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace score_server {
namespace {

constexpr size_t kMinKeyBytes = 32;
constexpr size_t kNewKeyBytes = 32;
constexpr size_t kBlockBytes = 64;  // SHA-256 block, the HMAC key pad length

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;
struct DigestFree {
    void operator()(EVP_MD* digest) const { EVP_MD_free(digest); }
};

[[noreturn]] void Fail() { throw std::runtime_error("HMAC failed"); }

DigestContext NewContext() {
    DigestContext context(EVP_MD_CTX_new());
    if (!context) Fail();
    return context;
}

// The bytes are taken as they are: a newline at the end of the file is part of the key.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read hash key file " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// HMAC-SHA256 as in RFC 2104: H((K ^ opad) || H((K ^ ipad) || message)).
struct IdHasher::Keyed {
    std::unique_ptr<EVP_MD, DigestFree> sha256{EVP_MD_fetch(nullptr, "SHA256", nullptr)};
    DigestContext inner = NewContext();
    DigestContext outer = NewContext();

    explicit Keyed(const std::string& key) {
        if (!sha256) Fail();
        unsigned char block[kBlockBytes] = {};
        // A key longer than one block is replaced by its 32-byte digest; a shorter one is filled
        // up by the zeros already in block.
        if (key.size() > kBlockBytes) {
            if (!EVP_Digest(key.data(), key.size(), block, nullptr, sha256.get(), nullptr)) Fail();
        } else {
            std::memcpy(block, key.data(), key.size());
        }
        Start(inner.get(), block, 0x36);
        Start(outer.get(), block, 0x5c);
        OPENSSL_cleanse(block, sizeof block);
    }
    void Start(EVP_MD_CTX* context, const unsigned char* block, unsigned char pad) {
        unsigned char padded[kBlockBytes];
        for (size_t i = 0; i < kBlockBytes; ++i) padded[i] = block[i] ^ pad;
        bool ok = EVP_DigestInit_ex(context, sha256.get(), nullptr) && EVP_DigestUpdate(context, padded, sizeof padded);
        // Wiped before the result is checked, so the padded key is also cleared when the digest
        // failed.
        OPENSSL_cleanse(padded, sizeof padded);
        if (!ok) Fail();
    }
};

IdHasher::IdHasher(std::string key) {
    if (key.size() < kMinKeyBytes) throw std::runtime_error("hash key is shorter than 32 bytes");
    keyed_ = std::make_shared<const Keyed>(key);
    OPENSSL_cleanse(key.data(), key.size());
}

IdHasher IdHasher::FromKeyFile(const std::filesystem::path& path) { return IdHasher(ReadWholeFile(path)); }

IdHasher IdHasher::FromDataDir(const std::filesystem::path& dir) {
    std::filesystem::path path = dir / "hash.key";
    // O_EXCL makes creating the file the test for its existence: of two processes starting
    // together one creates it, and the other gets EEXIST and reads it.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno != EEXIST) throw std::runtime_error("cannot create " + path.string() + ": " + std::strerror(errno));
        return FromKeyFile(path);
    }
    unsigned char key[kNewKeyBytes];
    // A short write counts as failure. The key is synced to disk before its first use, because
    // hashes stored under a key lost in a crash could never be matched again.
    bool written = RAND_bytes(key, sizeof key) == 1 && ::write(fd, key, sizeof key) == static_cast<ssize_t>(sizeof key) &&
                   ::fsync(fd) == 0;
    ::close(fd);
    // The incomplete file is removed, or the next start would find it and take it for the key.
    if (!written) {
        ::unlink(path.c_str());
        throw std::runtime_error("cannot write " + path.string());
    }
    return IdHasher(std::string(reinterpret_cast<char*>(key), sizeof key));
}

std::string IdHasher::Hash(std::string_view deviceId) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Copying a prepared state only reads it, so threads share `keyed_` without a lock. The
    // work context is kept per thread: a fresh one would touch the digest's shared
    // reference count twice per copy, which all I/O threads then fight over.
    thread_local DigestContext work = NewContext();
    EVP_MD_CTX* ctx = work.get();
    // The inner state takes the message, then the same context is overwritten with the outer state
    // and takes the inner digest. The buffer `digest` serves as input and output of the second
    // half.
    bool ok = EVP_MD_CTX_copy_ex(ctx, keyed_->inner.get()) && EVP_DigestUpdate(ctx, deviceId.data(), deviceId.size()) &&
              EVP_DigestFinal_ex(ctx, digest, &length) && EVP_MD_CTX_copy_ex(ctx, keyed_->outer.get()) &&
              EVP_DigestUpdate(ctx, digest, length) && EVP_DigestFinal_ex(ctx, digest, &length);
    if (!ok) Fail();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Two digits per byte, high half first: 32 bytes give 64 digits, and 0xa3 gives "a3".
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 15]);
    }
    return hex;
}

}  // namespace score_server
