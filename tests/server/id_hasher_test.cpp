// Stored players are found by the keyed hash of their device id: it must stay the standard
// HMAC-SHA256, or every stored player would be lost to the next server version.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <thread>
#include <vector>

#include "id_hasher.h"

namespace score_server {
namespace {

std::string ReferenceHex(const std::string& key, const std::string& message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        static constexpr char kHex[] = "0123456789abcdef";
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

TEST(IdHasher, MatchesHmacSha256AroundTheBlockSize) {
    // Keys up to the 64-byte block are padded, longer ones hashed first.
    for (size_t keyBytes : {32, 63, 64, 65, 200}) {
        std::string key(keyBytes, '\0');
        for (size_t i = 0; i < keyBytes; ++i) key[i] = static_cast<char>(i * 7 + 1);
        IdHasher hasher(key);
        for (const std::string& message : {std::string(), std::string("seed-1"), std::string(1000, 'x')}) {
            EXPECT_EQ(hasher.Hash(message), ReferenceHex(key, message)) << keyBytes << " " << message.size();
        }
    }
}

TEST(IdHasher, MatchesThePublishedVectorForALongKey) {
    // RFC 4231, test case 6.
    IdHasher hasher(std::string(131, '\xaa'));
    EXPECT_EQ(hasher.Hash("Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(IdHasher, ThreadsHashingAtOnceGetTheSameAnswers) {
    const std::string key(32, 'k');
    IdHasher hasher(key);
    std::vector<std::string> expected;
    for (int i = 0; i < 500; ++i) expected.push_back(ReferenceHex(key, "device-" + std::to_string(i)));
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) {
                for (int i = 0; i < 500; ++i) wrong[t] += hasher.Hash("device-" + std::to_string(i)) != expected[i];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int count : wrong) EXPECT_EQ(count, 0);
}

TEST(IdHasher, RefusesShortKeys) { EXPECT_THROW(IdHasher(std::string(31, 'k')), std::runtime_error); }

}  // namespace
}  // namespace score_server
