#pragma once
#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/room_client.h"

namespace engine {

class PreferenceStore;

// The room client's protocol on a WebSocket to "/room" of the game's server, whatever carries the
// socket: the phases, the requests and the events the service's frames turn into. A transport
// (Boost.Beast on the desktop, the browser's WebSocket) opens, writes and closes the socket and hands
// back what happens to it; nothing here waits. The server address is read at each connect; the
// region measured then is kept in the preference store under kBestRegionKey.
class WebSocketRoomClient : public RoomClient {
public:
    static constexpr const char* kBestRegionKey = "RoomBestRegion";

    // `serverBase`: "http://host:port" of the game's server. `preferences` may be null.
    WebSocketRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences);

    void connect(const std::string& gameVersion) final;
    void disconnect() final;
    void forgetBestRegion() final;
    bool isConnected() const final;
    bool insideLobby() const final;
    bool inRoom() const final;
    std::string roomName() const final;
    int playerCount() const final;
    int maxPlayers() const final;
    int localPlayer() const final;
    int masterClient() const final;
    const std::vector<RoomInfo>& roomList() const final;
    int pingMs() const final;
    bool createRoom(const std::string& name, int maxPlayers) final;
    bool joinRoom(const std::string& name) final;
    bool joinRandomRoom() final;
    bool leaveRoom() final;
    void closeRoom() final;
    int allocateViewId() final;
    void spawn(const std::string& templateName, int view) final;
    void call(int view, const std::string& name, RoomCallTarget target, const std::vector<std::string>& args,
              std::span<const std::uint8_t> bytes = {}) final;
    void poll() final;
    std::vector<RoomEvent> takeEvents() final;

    // How long a silent server may stay silent before the connection counts as lost.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    // Where the room service listens, from the server's "http://host:port".
    struct Address {
        std::string host, port;
    };

protected:
    // The transport. openSocket answers later with socketOpened or socketLost; sendFrame is called
    // only between the two and keeps the frames' order; after closeSocket the old socket reports
    // nothing more. pumpSocket runs once or twice a poll, for the transport's own pending work.
    virtual void openSocket(const Address& address) = 0;
    virtual void sendFrame(std::string frame, bool binary) = 0;
    virtual void closeSocket() = 0;
    virtual void pumpSocket() = 0;

    void socketOpened();
    void frameReceived(std::span<const std::uint8_t> frame, bool binary);
    void socketLost(const std::string& reason);
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    enum class Phase { idle, connecting, lobby, entering, room, leaving };

    void Send(std::string header, std::span<const std::uint8_t> bytes = {});
    void OnMessage(const std::string& header, std::span<const std::uint8_t> bytes);
    void Emit(RoomEvent event);
    void ResetRoomState();

    std::function<std::string()> serverBase_;
    PreferenceStore* preferences_;
    std::chrono::milliseconds timeout_{10000};
    bool socketOpen_ = false;
    std::string version_;
    Phase phase_ = Phase::idle;
    std::string roomName_;
    int players_ = 0;
    int maxPlayers_ = 0;
    int localPlayer_ = 0;
    int master_ = 0;
    int nextView_ = 1;
    int pingMs_ = 0;
    std::vector<RoomInfo> rooms_;
    std::vector<RoomEvent> events_;
    std::chrono::steady_clock::time_point lastPing_{}, lastList_{}, connectStarted_{};
};

}  // namespace engine
