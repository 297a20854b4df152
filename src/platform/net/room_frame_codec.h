#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The room service's frames: text frames are one JSON object; binary frames carry a JSON header and
// raw bytes as a 4-byte big-endian header length, the header, the bytes.
namespace engine::room_frame {

std::string Join(std::string_view header, std::span<const std::uint8_t> bytes);

struct Parts {
    std::string_view header;
    std::span<const std::uint8_t> bytes;
};
// None when the header length does not fit the frame.
std::optional<Parts> Split(std::span<const std::uint8_t> frame);

}  // namespace engine::room_frame
