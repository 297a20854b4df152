#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/net/websocket_room_client.h"

namespace engine {

// The room client on the browser's WebSocket. The browser runs the socket between frames and calls
// back with what happened; the protocol turns that into events the game takes in its frame, so
// nothing waits. A connection that does not open, or a server silent for the timeout, counts as
// lost, as the desktop client's socket timeouts do.
class BrowserRoomClient final : public WebSocketRoomClient {
public:
    BrowserRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences);
    ~BrowserRoomClient() override;
    BrowserRoomClient(const BrowserRoomClient&) = delete;
    BrowserRoomClient& operator=(const BrowserRoomClient&) = delete;

    // For the browser's callbacks.
    void Opened();
    void Received(const std::uint8_t* data, std::size_t size, bool text);
    void Closed(const std::string& reason);

private:
    void openSocket(const Address& address) override;
    void sendFrame(std::string frame, bool binary) override;
    void closeSocket() override;
    void pumpSocket() override;

    int socket_ = 0;  // the browser's socket number; 0 while there is none
    bool open_ = false;
    std::chrono::steady_clock::time_point opened_{}, lastHeard_{};
};

}  // namespace engine
