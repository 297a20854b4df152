#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace room_server {

// One WebSocket message as it goes out. Text frames are a JSON object; binary frames carry a JSON header
// and raw bytes (a JPEG avatar or live-view frame) as: 4-byte big-endian header length, header, bytes.
struct OutFrame {
    std::string data;
    bool binary = false;
};
using FramePtr = std::shared_ptr<const OutFrame>;

struct InFrame {
    std::string_view header;  // JSON text
    std::string_view bytes;   // empty for text frames
};

// Splits a received message; none when a binary frame's header length does not fit the frame.
std::optional<InFrame> SplitFrame(std::string_view message, bool binary);
// A binary frame of `header` followed by `bytes`.
std::string JoinFrame(std::string_view header, std::string_view bytes);

FramePtr MakeFrame(std::string header, std::string_view bytes = {}, bool binary = false);

}  // namespace room_server
