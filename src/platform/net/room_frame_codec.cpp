/*
 * Packs a header and raw bytes into one length-prefixed frame and takes such a frame apart again.
 */
#include "platform/net/room_frame_codec.h"

namespace engine::room_frame {

std::string Join(std::string_view header, std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(4 + header.size() + bytes.size());
    const auto n = static_cast<std::uint32_t>(header.size());
    // Highest byte first: a 300-byte header gives 00 00 01 2c.
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((n >> shift) & 0xff));
    out.append(header);
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return out;
}

std::optional<Parts> Split(std::span<const std::uint8_t> frame) {
    if (frame.size() < 4) return std::nullopt;
    const std::size_t length = (std::size_t(frame[0]) << 24) | (std::size_t(frame[1]) << 16) |
                               (std::size_t(frame[2]) << 8) | frame[3];
    if (length > frame.size() - 4) return std::nullopt;
    // Both parts point into the frame, so they are valid only while its memory is.
    return Parts{{reinterpret_cast<const char*>(frame.data() + 4), length}, frame.subspan(4 + length)};
}

}  // namespace engine::room_frame
