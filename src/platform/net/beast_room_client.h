#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>

#include "platform/net/room_client.h"

namespace engine {

class PreferenceStore;

// The room client on a Boost.Beast WebSocket to "/room" of the game's server. Its io_context runs only
// inside poll() (io_context::poll, which never waits), so the frame loop drives it and no thread is
// started. The server address is read at each connect; the region measured then is kept in the
// preference store under kBestRegionKey.
class BeastRoomClient final : public RoomClient {
public:
    static constexpr const char* kBestRegionKey = "RoomBestRegion";

    // `serverBase`: "http://host:port" of the game's server. `preferences` may be null.
    BeastRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences);
    ~BeastRoomClient() override;
    BeastRoomClient(const BeastRoomClient&) = delete;
    BeastRoomClient& operator=(const BeastRoomClient&) = delete;

    void connect(const std::string& gameVersion) override;
    void disconnect() override;
    void forgetBestRegion() override;
    bool isConnected() const override;
    bool insideLobby() const override;
    bool inRoom() const override;
    std::string roomName() const override;
    int playerCount() const override;
    int maxPlayers() const override;
    int localPlayer() const override;
    int masterClient() const override;
    const std::vector<RoomInfo>& roomList() const override;
    int pingMs() const override;
    bool createRoom(const std::string& name, int maxPlayers) override;
    bool joinRoom(const std::string& name) override;
    bool joinRandomRoom() override;
    bool leaveRoom() override;
    void closeRoom() override;
    int allocateViewId() override;
    void spawn(const std::string& templateName, int view) override;
    void call(int view, const std::string& name, RoomCallTarget target, const std::vector<std::string>& args,
              std::span<const std::uint8_t> bytes = {}) override;
    void poll() override;
    std::vector<RoomEvent> takeEvents() override;

    // How long a silent server may stay silent before the connection counts as lost.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

private:
    struct Link;
    enum class Phase { idle, connecting, lobby, entering, room, leaving };

    void Send(std::string header, std::span<const std::uint8_t> bytes = {});
    void WriteNext(const std::shared_ptr<Link>& link);
    void ReadNext(const std::shared_ptr<Link>& link);
    void OnMessage(const std::string& header, std::span<const std::uint8_t> bytes);
    void Lost(const std::shared_ptr<Link>& link, const std::string& reason);
    void Emit(RoomEvent event);
    void ResetRoomState();

    std::function<std::string()> serverBase_;
    PreferenceStore* preferences_;
    boost::asio::io_context io_;
    std::shared_ptr<Link> link_;
    std::chrono::milliseconds timeout_{10000};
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
