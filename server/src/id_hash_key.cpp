/*
 * Turns the hex text of an id hash into a 32-byte key, and takes that key's leading bytes as its
 * table hash.
 */
#include "id_hash_key.h"

#include <cstring>

namespace score_server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<IdHashKey> ParseIdHash(const std::string& idHash) {
    IdHashKey key;
    if (idHash.size() != 2 * key.size()) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        int hi = HexDigit(idHash[2 * i]), lo = HexDigit(idHash[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "a3" gives 10 * 16 + 3 = 163.
        key[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return key;
}

size_t IdHashKeyHash::operator()(const IdHashKey& key) const noexcept {
    size_t value;
    std::memcpy(&value, key.data(), sizeof value);
    return value;
}

}  // namespace score_server
