/*
 * Runs the room protocol as a phase machine: idle, connecting, lobby, entering, room, leaving and
 * back to lobby. Requests check the phase and send a JSON frame; the service's answers come back
 * through frameReceived to OnMessage, which moves the phase and queues events. An open socket is
 * not yet a connection: hello goes out first, and the service's welcome opens the lobby. poll()
 * pumps the transport and sends the periodic requests, while takeEvents() empties the queue.
 */
#include "platform/net/websocket_room_client.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/net/room_frame_codec.h"
#include "platform/services/preference_store.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr auto kPingEvery = std::chrono::seconds(1);
constexpr auto kListEvery = std::chrono::seconds(2);

// "http://host:port/anything" → host and port; none for another scheme.
std::optional<WebSocketRoomClient::Address> ParseBase(const std::string& base) {
    const std::string scheme = "http://";
    if (base.rfind(scheme, 0) != 0) return std::nullopt;
    std::string rest = base.substr(scheme.size());
    rest = rest.substr(0, rest.find('/'));
    if (rest.empty()) return std::nullopt;
    const auto colon = rest.rfind(':');
    if (colon == std::string::npos) return WebSocketRoomClient::Address{rest, "80"};
    return WebSocketRoomClient::Address{rest.substr(0, colon), rest.substr(colon + 1)};
}

// Steady clock, so a change of the system time cannot distort a ping. The value means something
// only to this process, which gets it back in the pong.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

RoomEvent Event(RoomEvent::Kind kind, std::string text = {}, int player = 0, int view = 0) {
    RoomEvent e;
    e.kind = kind;
    e.text = std::move(text);
    e.player = player;
    e.view = view;
    return e;
}

const char* TargetName(RoomCallTarget t) {
    switch (t) {
        case RoomCallTarget::others: return "others";
        case RoomCallTarget::master: return "master";
        case RoomCallTarget::all: return "all";
    }
    return "others";
}

}  // namespace

WebSocketRoomClient::WebSocketRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences)
    : serverBase_(std::move(serverBase)), preferences_(preferences) {}

void WebSocketRoomClient::connect(const std::string& gameVersion) {
    // A connect during a running connection is ignored and queues no event.
    if (phase_ != Phase::idle) return;
    version_ = gameVersion;
    std::optional<Address> address = ParseBase(serverBase_ ? serverBase_() : std::string());
    if (!address) {
        Emit(Event(RoomEvent::Kind::connectionFailed, "the room service needs an http:// server address"));
        return;
    }
    // Set before openSocket, because socketOpened and socketLost ignore reports that arrive in the
    // idle phase.
    phase_ = Phase::connecting;
    connectStarted_ = std::chrono::steady_clock::now();
    openSocket(*address);
}

// The phase stays connecting after hello, so isConnected() is still false although Send already
// works.
void WebSocketRoomClient::socketOpened() {
    if (phase_ != Phase::connecting) return;
    socketOpen_ = true;
    Send(json{{"op", "hello"}, {"version", version_}}.dump());
}

void WebSocketRoomClient::frameReceived(std::span<const std::uint8_t> frame, bool binary) {
    if (phase_ == Phase::idle) return;
    if (binary) {
        // A binary frame whose header length does not fit is dropped and the connection goes on.
        if (auto parts = room_frame::Split(frame)) OnMessage(std::string(parts->header), parts->bytes);
    } else {
        OnMessage(std::string(reinterpret_cast<const char*>(frame.data()), frame.size()), {});
    }
}

// The first report ends the connection and leaves the phase idle, so a repeated one returns at
// once and a connection yields a single ending event.
void WebSocketRoomClient::socketLost(const std::string& reason) {
    if (phase_ == Phase::idle) return;
    closeSocket();
    socketOpen_ = false;
    // Read before the phase is overwritten, since it decides between connectionFailed and
    // disconnected.
    const bool wasConnecting = phase_ == Phase::connecting;
    phase_ = Phase::idle;
    ResetRoomState();
    rooms_.clear();
    logLine(reason);
    Emit(Event(wasConnecting ? RoomEvent::Kind::connectionFailed : RoomEvent::Kind::disconnected, reason));
}

// Emits disconnected even when the connection was still being made. Events queued earlier stay in
// the queue ahead of it.
void WebSocketRoomClient::disconnect() {
    if (phase_ == Phase::idle) return;
    closeSocket();
    socketOpen_ = false;
    phase_ = Phase::idle;
    ResetRoomState();
    rooms_.clear();
    Emit(Event(RoomEvent::Kind::disconnected, "disconnected"));
}

void WebSocketRoomClient::forgetBestRegion() {
    if (preferences_ && preferences_->hasKey(kBestRegionKey)) preferences_->deleteKey(kBestRegionKey);
}

// Entering and leaving count as connected, so pings go on while a room request is on its way.
bool WebSocketRoomClient::isConnected() const { return phase_ != Phase::idle && phase_ != Phase::connecting; }
bool WebSocketRoomClient::insideLobby() const { return phase_ == Phase::lobby; }
bool WebSocketRoomClient::inRoom() const { return phase_ == Phase::room; }
std::string WebSocketRoomClient::roomName() const { return inRoom() ? roomName_ : std::string(); }
int WebSocketRoomClient::playerCount() const { return inRoom() ? players_ : 0; }
int WebSocketRoomClient::maxPlayers() const { return inRoom() ? maxPlayers_ : 0; }
int WebSocketRoomClient::localPlayer() const { return inRoom() ? localPlayer_ : 0; }
int WebSocketRoomClient::masterClient() const { return inRoom() ? master_ : 0; }
const std::vector<RoomInfo>& WebSocketRoomClient::roomList() const { return rooms_; }
int WebSocketRoomClient::pingMs() const { return pingMs_; }

bool WebSocketRoomClient::createRoom(const std::string& name, int maxPlayers) {
    if (phase_ != Phase::lobby) return false;
    // Leaving the lobby phase at once makes a second room request return false until the service
    // answers: joined leads to the room, failed back to the lobby.
    phase_ = Phase::entering;
    Send(json{{"op", "create"}, {"name", name}, {"max", maxPlayers}}.dump());
    return true;
}

bool WebSocketRoomClient::joinRoom(const std::string& name) {
    if (phase_ != Phase::lobby) return false;
    phase_ = Phase::entering;
    Send(json{{"op", "join"}, {"name", name}}.dump());
    return true;
}

bool WebSocketRoomClient::joinRandomRoom() {
    if (phase_ != Phase::lobby) return false;
    phase_ = Phase::entering;
    Send(json{{"op", "random"}}.dump());
    return true;
}

bool WebSocketRoomClient::leaveRoom() {
    if (phase_ != Phase::room) return false;
    phase_ = Phase::leaving;
    Send(json{{"op", "leave"}}.dump());
    return true;
}

void WebSocketRoomClient::closeRoom() {
    if (phase_ == Phase::room) Send(json{{"op", "close"}}.dump());
}

// Player 3 gets 3001, 3002 and so on. Numbers of different players stay apart while each takes at
// most 1000 per stay, as player 4 starts at 4001. The counter restarts with each joined message,
// and outside a room the player number is 0.
int WebSocketRoomClient::allocateViewId() { return localPlayer_ * 1000 + nextView_++; }

void WebSocketRoomClient::spawn(const std::string& templateName, int view) {
    if (phase_ == Phase::room) Send(json{{"op", "spawn"}, {"template", templateName}, {"view", view}}.dump());
}

void WebSocketRoomClient::call(int view, const std::string& name, RoomCallTarget target,
                               const std::vector<std::string>& args, std::span<const std::uint8_t> bytes) {
    if (phase_ != Phase::room) return;
    Send(json{{"op", "call"}, {"view", view}, {"name", name}, {"to", TargetName(target)}, {"args", args}}.dump(), bytes);
}

// Frames sent while the socket is not open are dropped, not kept for later. An empty byte array
// goes out as a plain text frame, so the receiver sees a call with no bytes either way.
void WebSocketRoomClient::Send(std::string header, std::span<const std::uint8_t> bytes) {
    if (!socketOpen_) return;
    const bool binary = !bytes.empty();
    sendFrame(binary ? room_frame::Join(header, bytes) : std::move(header), binary);
}

void WebSocketRoomClient::OnMessage(const std::string& header, std::span<const std::uint8_t> bytes) {
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // fails the next check.
    const json m = json::parse(header, nullptr, false);
    if (!m.is_object() || !m.contains("ev") || !m["ev"].is_string()) return;
    const std::string ev = m["ev"];
    // A missing or wrongly typed field reads as 0 here and as an empty string below, so callers
    // need no checks of their own.
    auto number = [&](const char* key) { return m.contains(key) && m[key].is_number_integer() ? m[key].get<int>() : 0; };
    auto text = [&](const char* key) { return m.contains(key) && m[key].is_string() ? m[key].get<std::string>() : std::string(); };
    if (ev == "welcome") {
        phase_ = Phase::lobby;
        if (preferences_) {
            // Measured from connect(), so it covers opening the socket as well as the hello and
            // its answer. 42 ms is stored as "local;42".
            const auto rtt = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - connectStarted_);
            preferences_->setString(kBestRegionKey, "local;" + std::to_string(rtt.count()));
        }
        // Clearing the time lets the next poll in the lobby ask for the room list without waiting
        // out kListEvery.
        lastList_ = {};
        Emit(Event(RoomEvent::Kind::connected));
    } else if (ev == "error") {
        // The service tells why it ends the connection; the close follows.
        logLine("room service: " + text("reason"));
        // Ending the attempt here puts the service's reason into connectionFailed; the close that
        // follows finds the phase idle and adds nothing. After the welcome the reason is only
        // logged, and the disconnected event comes from the transport's report.
        if (phase_ == Phase::connecting) socketLost(text("reason"));
    } else if (ev == "pong") {
        // The service returns the `t` of our ping, so the difference is the full round trip.
        if (m.contains("t") && m["t"].is_number_integer()) pingMs_ = static_cast<int>(NowMs() - m["t"].get<long long>());
    } else if (ev == "rooms") {
        // Each list replaces the previous one, so a message without a rooms array leaves it empty.
        rooms_.clear();
        if (m.contains("rooms") && m["rooms"].is_array())
            for (const json& r : m["rooms"]) {
                if (!r.is_object()) continue;
                RoomInfo info;
                info.name = r.value("name", "");
                info.playerCount = r.value("players", 0);
                info.maxPlayers = r.value("max", 0);
                info.open = r.value("open", true);
                rooms_.push_back(std::move(info));
            }
    } else if (ev == "joined") {
        phase_ = Phase::room;
        roomName_ = text("room");
        localPlayer_ = number("player");
        master_ = number("master");
        maxPlayers_ = number("max");
        // The list's length is the player count; without a list the local player alone is counted.
        players_ = m.contains("players") && m["players"].is_array() ? static_cast<int>(m["players"].size()) : 1;
        nextView_ = 1;
        // createdRoom goes out first, with the room state already filled in, so its handler can
        // read the room's name and player numbers.
        if (m.value("created", false)) Emit(Event(RoomEvent::Kind::createdRoom));
        Emit(Event(RoomEvent::Kind::joinedRoom));
    } else if (ev == "failed") {
        const std::string op = text("op");
        if (op == "create" || op == "join" || op == "random") {
            // Only a pending request returns to the lobby; a late failure must not pull the client
            // out of another phase. The event is queued in either case.
            if (phase_ == Phase::entering) phase_ = Phase::lobby;
            const RoomEvent::Kind kind = op == "create" ? RoomEvent::Kind::createRoomFailed
                                         : op == "join" ? RoomEvent::Kind::joinRoomFailed
                                                        : RoomEvent::Kind::joinRandomFailed;
            Emit(Event(kind, text("reason")));
        }
    } else if (ev == "left") {
        phase_ = Phase::lobby;
        ResetRoomState();
        lastList_ = {};
        Emit(Event(RoomEvent::Kind::leftRoom));
    } else if (ev == "playerJoined") {
        if (phase_ != Phase::room) return;
        ++players_;
        Emit(Event(RoomEvent::Kind::otherPlayerJoined, {}, number("player")));
    } else if (ev == "playerLeft") {
        // Departures still count while our own leave is unanswered, unlike arrivals, spawns and
        // calls, which are taken only in the room phase.
        if (phase_ != Phase::room && phase_ != Phase::leaving) return;
        // Never below 1, because the local player is still in the room.
        players_ = std::max(1, players_ - 1);
        master_ = number("master");
        Emit(Event(RoomEvent::Kind::otherPlayerLeft, {}, number("player")));
    } else if (ev == "spawn") {
        if (phase_ != Phase::room) return;
        Emit(Event(RoomEvent::Kind::spawn, text("template"), number("from"), number("view")));
    } else if (ev == "call") {
        if (phase_ != Phase::room) return;
        RoomEvent e = Event(RoomEvent::Kind::call);
        e.call.view = number("view");
        e.call.name = text("name");
        e.call.sender = number("from");
        // Arguments that are not strings are skipped and the later ones move up: ["a", 5, "b"]
        // arrives as "a", "b".
        if (m.contains("args") && m["args"].is_array())
            for (const json& a : m["args"])
                if (a.is_string()) e.call.args.push_back(a.get<std::string>());
        // Copied because the span points into the received frame, while the event waits in the
        // queue until takeEvents().
        e.call.bytes.assign(bytes.begin(), bytes.end());
        Emit(std::move(e));
    }
}

// Leaves the phase, the room list and the queued events alone; callers handle those themselves.
void WebSocketRoomClient::ResetRoomState() {
    roomName_.clear();
    players_ = maxPlayers_ = localPlayer_ = master_ = 0;
    nextView_ = 1;
}

void WebSocketRoomClient::Emit(RoomEvent event) { events_.push_back(std::move(event)); }

void WebSocketRoomClient::poll() {
    // Pumped first so that arrivals can change the phase before the checks below, and again at the
    // end so the transport can work on the ping and list frames in this same poll.
    pumpSocket();
    if (!isConnected()) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPing_ >= kPingEvery) {
        lastPing_ = now;
        Send(json{{"op", "ping"}, {"t", NowMs()}}.dump());
    }
    if (phase_ == Phase::lobby && now - lastList_ >= kListEvery) {
        lastList_ = now;
        Send(json{{"op", "list"}}.dump());
    }
    pumpSocket();
}

std::vector<RoomEvent> WebSocketRoomClient::takeEvents() {
    std::vector<RoomEvent> out;
    // The swap empties the queue, so each event is handed out once.
    out.swap(events_);
    return out;
}

}  // namespace engine
