#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "room/room_frame.h"

namespace room_server {

// A connection as the rooms see it: frames can be handed to it from any thread.
class RoomPeer {
public:
    virtual ~RoomPeer() = default;
    virtual void Deliver(FramePtr frame) = 0;
    // Which I/O thread serves the peer: matchmaking seats players with a room of their own thread
    // when it can, so their calls are relayed without a hop between threads.
    virtual const void* Home() const = 0;
};

struct RoomListing {
    std::string name;
    int players = 0;
    int maxPlayers = 0;
    bool open = true;
};

enum class CallTarget { others, master, all };

class Room;

// Where a connection sits: its room and its player number there (0 for none).
struct Seat {
    std::shared_ptr<Room> room;
    int number = 0;
    explicit operator bool() const { return room && number > 0; }
};

// Every room of this process, shared by all I/O threads. A room holds its players only weakly, so a
// connection's lifetime stays with its I/O thread; a room disappears with its last player. The player
// number a room hands out is the only identity a relayed call carries, which is why "who is the master"
// can be trusted by the receivers: no client can choose the number its frames are stamped with.
class RoomRegistry {
public:
    static constexpr std::size_t kMaxNameBytes = 32;
    static constexpr int kMaxPlayersCap = 8;
    static constexpr std::size_t kMaxSpawnsPerPlayer = 16;  // a race needs one

    RoomRegistry();

    // Each fills `error` with the reason when it gives no seat. An empty name lets the server choose one,
    // and seats the player in an open room it named earlier when there is one: two players whose random
    // joins both found nothing at the same moment then meet instead of waiting in two rooms.
    Seat Create(const std::string& name, int maxPlayers, const std::shared_ptr<RoomPeer>& peer, std::string* error);
    Seat Join(const std::string& name, const std::shared_ptr<RoomPeer>& peer, std::string* error);
    // Any open room with a free place (one made on the player's own thread first); "no room" when
    // there is none.
    Seat JoinRandom(const std::shared_ptr<RoomPeer>& peer, std::string* error);
    // Tells the others, hands the master role to the lowest remaining number, forgets an empty room.
    void Leave(const Seat& seat);
    // Only the master may close its room to further joins.
    bool Close(const Seat& seat);
    bool IsMaster(const Seat& seat) const;

    // Hands `frame` (already stamped by the caller) to the chosen players of the seat's room.
    void Relay(const Seat& from, CallTarget target, const FramePtr& frame) const;
    // Relays a spawn to the others and keeps it for players who join later; false (nothing sent) once
    // the player has kMaxSpawnsPerPlayer objects in the room, so the kept list cannot grow without end.
    bool Spawn(const Seat& from, const FramePtr& frame);

    // The first `limit` rooms in the order they were made.
    std::vector<RoomListing> List(std::size_t limit) const;
    std::size_t RoomCount() const;

    // From now on leaving players tell no one: the server is shutting down and the other players'
    // threads may already be gone.
    void StopNotifying() { stopping_ = true; }

private:
    Seat TakeSeat(const std::shared_ptr<Room>& room, const std::shared_ptr<RoomPeer>& peer, bool created);
    // An open room with a free place that `fits`, preferring one made on `home`; called with mutex_ held.
    std::shared_ptr<Room> FindOpen(const void* home, const std::function<bool(const Room&)>& fits) const;
    std::string FreeName();

    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Room>> byName_;
    std::vector<std::shared_ptr<Room>> ordered_;
    std::mt19937 random_;
    std::atomic<bool> stopping_{false};
};

// A room's place in the lobby. Fields are guarded by `mutex`.
class Room {
public:
    struct Player {
        int number;
        std::weak_ptr<RoomPeer> peer;
    };
    struct CachedSpawn {
        int owner;
        FramePtr frame;
    };

    mutable std::mutex mutex;
    std::string name;
    int maxPlayers = 2;
    bool open = true;
    bool gone = false;  // removed from the registry; joins by an old pointer fail
    bool serverNamed = false;
    const void* home = nullptr;  // the creator's I/O thread
    int master = 0;
    int nextNumber = 1;
    std::vector<Player> players;
    std::vector<CachedSpawn> spawns;
};

}  // namespace room_server
