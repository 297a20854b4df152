/*
 * Keeps the rooms and moves players in and out of them. Create, Join and JoinRandom pick a room
 * under mutex_ and all finish in TakeSeat, which numbers the player and announces the arrival;
 * Leave undoes this and drops an empty room. Where both locks are needed, mutex_ is taken before
 * the room's own mutex, and that order must be kept to avoid deadlock. Relay, Spawn and Close take
 * only the room's mutex, so traffic in one room does not wait for the lobby.
 */
#include "room/room_registry.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace room_server {

using nlohmann::json;

namespace {

// An empty name passes, as Create gives it a meaning. The cast keeps UTF-8 bytes from 0x80 up,
// negative where char is signed, from counting as control characters.
bool ValidName(const std::string& name) {
    if (name.size() > RoomRegistry::kMaxNameBytes) return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A player whose connection is gone but who has not been removed yet is skipped.
void Send(const Room::Player& p, const FramePtr& frame) {
    if (auto peer = p.peer.lock()) peer->Deliver(frame);
}

FramePtr Event(const json& event) { return MakeFrame(event.dump()); }

}  // namespace

RoomRegistry::RoomRegistry() : random_(std::random_device{}()) {}

// Needs mutex_ held, since it uses random_ and byName_.
std::string RoomRegistry::FreeName() {
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // The array has 32 characters and a terminator, so sizeof is 33 and the highest index picked
    // is 31.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kLetters)) - 2);
    for (;;) {
        std::string name = "Room-";
        for (int i = 0; i < 6; ++i) name.push_back(kLetters[pick(random_)]);
        if (!byName_.count(name)) return name;
    }
}

Seat RoomRegistry::Create(const std::string& name, int maxPlayers, const std::shared_ptr<RoomPeer>& peer,
                          std::string* error) {
    if (!ValidName(name)) {
        *error = "bad room name";
        return {};
    }
    std::lock_guard lock(mutex_);
    if (!name.empty() && byName_.count(name)) {
        *error = "room name taken";
        return {};
    }
    // A request for 0 places becomes 1, and one for 50 becomes 8.
    const int places = std::clamp(maxPlayers, 1, kMaxPlayersCap);
    if (name.empty()) {
        // Only a server-named room of the same size will do, so a player is never put in a room
        // that someone named. The "joined" event then says created is false.
        auto waiting = FindOpen(peer->Home(), [places](const Room& r) { return r.serverNamed && r.maxPlayers == places; });
        if (waiting) return TakeSeat(waiting, peer, false);
    }
    auto room = std::make_shared<Room>();
    room->home = peer->Home();
    room->serverNamed = name.empty();
    room->name = name.empty() ? FreeName() : name;
    room->maxPlayers = places;
    byName_[room->name] = room;
    ordered_.push_back(room);
    return TakeSeat(room, peer, true);
}

Seat RoomRegistry::Join(const std::string& name, const std::shared_ptr<RoomPeer>& peer, std::string* error) {
    std::lock_guard lock(mutex_);
    auto it = byName_.find(name);
    if (it == byName_.end()) {
        *error = "no such room";
        return {};
    }
    {
        // This lock must end before TakeSeat, which locks the same non-recursive mutex. mutex_
        // stays held, so no other join can take the last place in between.
        std::lock_guard roomLock(it->second->mutex);
        if (!it->second->open) {
            *error = "room closed";
            return {};
        }
        if (static_cast<int>(it->second->players.size()) >= it->second->maxPlayers) {
            *error = "room full";
            return {};
        }
    }
    return TakeSeat(it->second, peer, false);
}

Seat RoomRegistry::JoinRandom(const std::shared_ptr<RoomPeer>& peer, std::string* error) {
    std::lock_guard lock(mutex_);
    if (auto room = FindOpen(peer->Home(), [](const Room&) { return true; })) return TakeSeat(room, peer, false);
    *error = "no room";
    return {};
}

// Returns the oldest fitting room made on `home`, or else the oldest fitting one from another
// thread. `fits` runs with the room's mutex held and must not lock it again.
std::shared_ptr<Room> RoomRegistry::FindOpen(const void* home, const std::function<bool(const Room&)>& fits) const {
    std::shared_ptr<Room> other;
    for (const auto& room : ordered_) {
        std::lock_guard roomLock(room->mutex);
        if (!room->open || static_cast<int>(room->players.size()) >= room->maxPlayers || !fits(*room)) continue;
        if (room->home == home) return room;
        if (!other) other = room;
    }
    return other;
}

// Called with mutex_ held.
Seat RoomRegistry::TakeSeat(const std::shared_ptr<Room>& room, const std::shared_ptr<RoomPeer>& peer, bool created) {
    std::lock_guard roomLock(room->mutex);
    // Numbers only grow and are not reused: if player 2 leaves, the next to join is 3, so a late
    // frame from 2 cannot be taken for the newcomer's.
    const int number = room->nextNumber++;
    if (room->master == 0) room->master = number;
    json others = {{"ev", "playerJoined"}, {"player", number}};
    FramePtr joinedNote = Event(others);
    // Sent before the newcomer is added, so it gets no notice of its own arrival, while the list
    // of numbers built afterwards includes it.
    for (const auto& p : room->players) Send(p, joinedNote);
    room->players.push_back({number, peer});
    json numbers = json::array();
    for (const auto& p : room->players) numbers.push_back(p.number);
    json joined = {{"ev", "joined"}, {"room", room->name}, {"player", number}, {"master", room->master},
                   {"players", numbers}, {"max", room->maxPlayers}, {"created", created}};
    peer->Deliver(Event(joined));
    // Replayed after "joined", so the client knows its room first. Spawn also holds the room's
    // mutex, so a newcomer gets each object either from this list or live, not twice.
    for (const auto& s : room->spawns) peer->Deliver(s.frame);
    return {room, number};
}

// A second call for the same seat finds no player and changes nothing. The caller's seat keeps the
// Room alive, and with it the locked mutex, when the registry drops its own pointers.
void RoomRegistry::Leave(const Seat& seat) {
    if (!seat || stopping_) return;
    std::lock_guard lock(mutex_);
    std::lock_guard roomLock(seat.room->mutex);
    auto& players = seat.room->players;
    auto it = std::find_if(players.begin(), players.end(), [&](const Room::Player& p) { return p.number == seat.number; });
    if (it == players.end()) return;
    players.erase(it);
    auto& spawns = seat.room->spawns;
    // Later joiners must not be sent objects whose owner has left.
    spawns.erase(std::remove_if(spawns.begin(), spawns.end(), [&](const Room::CachedSpawn& s) { return s.owner == seat.number; }),
                 spawns.end());
    if (players.empty()) {
        seat.room->gone = true;
        byName_.erase(seat.room->name);
        ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), seat.room), ordered_.end());
        return;
    }
    if (seat.room->master == seat.number) {
        // With players 1, 2 and 3, the departure of 1 makes 2 the master. The notice below carries
        // the result, so clients need not work it out.
        seat.room->master = std::min_element(players.begin(), players.end(), [](const Room::Player& a, const Room::Player& b) {
                                return a.number < b.number;
                            })->number;
    }
    FramePtr note = Event({{"ev", "playerLeft"}, {"player", seat.number}, {"master", seat.room->master}});
    for (const auto& p : players) Send(p, note);
}

bool RoomRegistry::Close(const Seat& seat) {
    if (!seat) return false;
    std::lock_guard roomLock(seat.room->mutex);
    if (seat.room->master != seat.number) return false;
    // Nothing in the registry opens a room again; it stays closed until its last player leaves.
    seat.room->open = false;
    return true;
}

bool RoomRegistry::IsMaster(const Seat& seat) const {
    if (!seat) return false;
    std::lock_guard roomLock(seat.room->mutex);
    return seat.room->master == seat.number;
}

// `all` includes the sender, and a call to `master` comes back to a sender who is the master.
void RoomRegistry::Relay(const Seat& from, CallTarget target, const FramePtr& frame) const {
    if (!from) return;
    std::lock_guard roomLock(from.room->mutex);
    for (const auto& p : from.room->players) {
        const bool wanted = target == CallTarget::all || (target == CallTarget::others && p.number != from.number) ||
                            (target == CallTarget::master && p.number == from.room->master);
        if (wanted) Send(p, frame);
    }
}

bool RoomRegistry::Spawn(const Seat& from, const FramePtr& frame) {
    if (!from) return true;
    std::lock_guard roomLock(from.room->mutex);
    const auto own = std::count_if(from.room->spawns.begin(), from.room->spawns.end(),
                                   [&](const Room::CachedSpawn& s) { return s.owner == from.number; });
    // The 17th object is refused before it is stored or sent. Objects are not removed singly, so
    // the count falls only when the player leaves.
    if (own >= static_cast<long>(kMaxSpawnsPerPlayer)) return false;
    from.room->spawns.push_back({from.number, frame});
    for (const auto& p : from.room->players)
        if (p.number != from.number) Send(p, frame);
    return true;
}

std::vector<RoomListing> RoomRegistry::List(std::size_t limit) const {
    std::lock_guard lock(mutex_);
    std::vector<RoomListing> out;
    for (const auto& room : ordered_) {
        if (out.size() >= limit) break;
        // The player count and open flag change under the room's mutex, so it is needed here
        // besides mutex_.
        std::lock_guard roomLock(room->mutex);
        out.push_back({room->name, static_cast<int>(room->players.size()), room->maxPlayers, room->open});
    }
    return out;
}

std::size_t RoomRegistry::RoomCount() const {
    std::lock_guard lock(mutex_);
    return ordered_.size();
}

}  // namespace room_server
