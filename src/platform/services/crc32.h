#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// CRC-32 (IEEE 802.3, as in zlib and PNG); detects truncated or hand-edited files.
std::uint32_t crc32(std::string_view bytes);

}  // namespace engine
