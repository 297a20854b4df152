#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A room in the service's list.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool open = true;  // closed rooms are listed but refuse joins
};

enum class RoomCallTarget { others, master, all };

// A remote call by name on a network view. `sender` is the sender's player number as the service
// stamped it: the only sender identity a receiver may trust.
struct RoomCall {
    int view = 0;
    std::string name;
    std::vector<std::string> args;
    std::vector<std::uint8_t> bytes;  // a byte-array argument (a JPEG picture), sent in a binary frame
    int sender = 0;
};

struct RoomEvent {
    enum class Kind {
        connected,           // in the lobby
        connectionFailed,    // `text`: why (a refused game version says so)
        disconnected,        // the connection ended, asked for or lost
        createdRoom,         // followed by joinedRoom
        joinedRoom,
        leftRoom,
        createRoomFailed,    // `text`: the service's reason
        joinRoomFailed,
        joinRandomFailed,    // no open room with a free place
        otherPlayerJoined,   // `player`
        otherPlayerLeft,     // `player`; the master may have changed
        spawn,               // `text`: template name, `view`, `player`: owner
        call,                // `call`
    };
    Kind kind = Kind::disconnected;
    std::string text;
    int player = 0;
    int view = 0;
    RoomCall call;
};

// The real-time room service, driven by the frame loop: requests are queued, poll() advances the
// connection without ever waiting, and what the service answered comes out of takeEvents() in order.
class RoomClient {
public:
    virtual ~RoomClient() = default;

    // Connects for players of `gameVersion`; answered by connected or connectionFailed.
    virtual void connect(const std::string& gameVersion) = 0;
    virtual void disconnect() = 0;
    // Forgets the stored choice of region so the next connect measures again.
    virtual void forgetBestRegion() = 0;

    virtual bool isConnected() const = 0;
    // Connected, in no room and with no room request on its way.
    virtual bool insideLobby() const = 0;
    virtual bool inRoom() const = 0;
    virtual std::string roomName() const = 0;
    virtual int playerCount() const = 0;
    virtual int maxPlayers() const = 0;
    virtual int localPlayer() const = 0;
    virtual int masterClient() const = 0;
    bool isMasterClient() const { return inRoom() && localPlayer() == masterClient(); }
    // The last list the service sent; refreshed while in the lobby.
    virtual const std::vector<RoomInfo>& roomList() const = 0;
    // Round trip in milliseconds, 0 before the first answer.
    virtual int pingMs() const = 0;

    // Room requests; false when refused at once (not in the lobby). An empty name lets the service
    // choose one.
    virtual bool createRoom(const std::string& name, int maxPlayers) = 0;
    virtual bool joinRoom(const std::string& name) = 0;
    virtual bool joinRandomRoom() = 0;
    virtual bool leaveRoom() = 0;
    // The room takes no further players (master client only).
    virtual void closeRoom() = 0;

    // Network views: a view number unique in the room for an object this player spawns, the spawn
    // itself (others see it at once, later joiners when they arrive) and calls on a view.
    virtual int allocateViewId() = 0;
    virtual void spawn(const std::string& templateName, int view) = 0;
    virtual void call(int view, const std::string& name, RoomCallTarget target, const std::vector<std::string>& args,
                      std::span<const std::uint8_t> bytes = {}) = 0;

    virtual void poll() = 0;
    virtual std::vector<RoomEvent> takeEvents() = 0;
};

}  // namespace engine
