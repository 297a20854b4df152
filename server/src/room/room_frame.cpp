/*
 * Converts between raw WebSocket messages and the header and bytes pair used by the rooms.
 */
#include "room/room_frame.h"

namespace room_server {

// The returned views point into `message`, which must outlive them. A prefix of 00 00 01 02 means
// a 258-byte header. The size test above makes the subtraction of 4 safe from wrapping.
std::optional<InFrame> SplitFrame(std::string_view message, bool binary) {
    if (!binary) return InFrame{message, {}};
    if (message.size() < 4) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(message.data());
    const std::size_t length = (std::size_t(p[0]) << 24) | (std::size_t(p[1]) << 16) | (std::size_t(p[2]) << 8) | p[3];
    if (length > message.size() - 4) return std::nullopt;
    return InFrame{message.substr(4, length), message.substr(4 + length)};
}

std::string JoinFrame(std::string_view header, std::string_view bytes) {
    std::string out;
    out.reserve(4 + header.size() + bytes.size());
    const auto n = static_cast<std::uint32_t>(header.size());
    out.push_back(static_cast<char>((n >> 24) & 0xff));
    out.push_back(static_cast<char>((n >> 16) & 0xff));
    out.push_back(static_cast<char>((n >> 8) & 0xff));
    out.push_back(static_cast<char>(n & 0xff));
    out.append(header);
    out.append(bytes);
    return out;
}

// `bytes` is ignored for a text frame. The result is immutable and shared, so one frame can sit in
// several players' queues without copies.
FramePtr MakeFrame(std::string header, std::string_view bytes, bool binary) {
    auto frame = std::make_shared<OutFrame>();
    frame->binary = binary;
    frame->data = binary ? JoinFrame(header, bytes) : std::move(header);
    return frame;
}

}  // namespace room_server
