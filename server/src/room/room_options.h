#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace room_server {

// Limits of one room connection. A client sending beyond them is disconnected, not slowed down: the
// game never comes near them (ten live-view frames a second and a handful of calls per race).
struct RoomOptions {
    std::string gameVersion = "v1.0";  // clients of another version are refused
    std::chrono::milliseconds pingTimeout{10000};  // silence (no pong, no frame) that ends a connection
    std::size_t maxMessageBytes = 64 * 1024;
    double messagesPerSecond = 100;
    double messageBurst = 200;
    double bytesPerSecond = 512 * 1024;
    double byteBurst = 1024 * 1024;
    std::size_t maxQueuedFrames = 1024;  // undelivered frames of a reader that stopped reading
    std::size_t maxListedRooms = 100;
};

}  // namespace room_server
