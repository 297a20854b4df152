#include "platform/net/beast_room_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/net/room_frame_codec.h"
#include "platform/services/preference_store.h"

namespace engine {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;
using nlohmann::json;

namespace {

constexpr auto kPingEvery = std::chrono::seconds(1);
constexpr auto kListEvery = std::chrono::seconds(2);
constexpr std::size_t kMaxMessageBytes = 256 * 1024;

struct Address {
    std::string host, port;
};

// "http://host:port/anything" → host and port; none for another scheme.
std::optional<Address> ParseBase(const std::string& base) {
    const std::string scheme = "http://";
    if (base.rfind(scheme, 0) != 0) return std::nullopt;
    std::string rest = base.substr(scheme.size());
    rest = rest.substr(0, rest.find('/'));
    if (rest.empty()) return std::nullopt;
    const auto colon = rest.rfind(':');
    if (colon == std::string::npos) return Address{rest, "80"};
    return Address{rest.substr(0, colon), rest.substr(colon + 1)};
}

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

struct BeastRoomClient::Link {
    explicit Link(boost::asio::io_context& io) : resolver(io), ws(io) {}
    tcp::resolver resolver;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    struct Outgoing {
        std::string data;
        bool binary;
    };
    std::deque<Outgoing> queue;
    bool open = false;     // handshake done
    bool writing = false;
    bool over = false;     // closed or failed; its handlers do nothing more
};

BeastRoomClient::BeastRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences)
    : serverBase_(std::move(serverBase)), preferences_(preferences) {}

BeastRoomClient::~BeastRoomClient() {
    if (link_) {
        link_->over = true;
        beast::error_code ignored;
        beast::get_lowest_layer(link_->ws).socket().close(ignored);
    }
}

void BeastRoomClient::connect(const std::string& gameVersion) {
    if (phase_ != Phase::idle) return;
    version_ = gameVersion;
    std::optional<Address> address = ParseBase(serverBase_ ? serverBase_() : std::string());
    if (!address) {
        Emit(Event(RoomEvent::Kind::connectionFailed, "the room service needs an http:// server address"));
        return;
    }
    phase_ = Phase::connecting;
    connectStarted_ = std::chrono::steady_clock::now();
    auto link = std::make_shared<Link>(io_);
    link_ = link;
    link->resolver.async_resolve(address->host, address->port, [this, link, address](beast::error_code ec,
                                                                                     tcp::resolver::results_type found) {
        if (link->over) return;
        if (ec) return Lost(link, "cannot find the room server: " + ec.message());
        beast::get_lowest_layer(link->ws).expires_after(std::chrono::seconds(10));
        beast::get_lowest_layer(link->ws).async_connect(found, [this, link, address](beast::error_code ec,
                                                                                     tcp::endpoint) {
            if (link->over) return;
            if (ec) return Lost(link, "cannot reach the room server: " + ec.message());
            beast::get_lowest_layer(link->ws).expires_never();
            beast::get_lowest_layer(link->ws).socket().set_option(tcp::no_delay(true));
            websocket::stream_base::timeout timeout{};
            timeout.handshake_timeout = std::chrono::seconds(10);
            timeout.idle_timeout = timeout_;
            timeout.keep_alive_pings = true;
            link->ws.set_option(timeout);
            link->ws.read_message_max(kMaxMessageBytes);
            link->ws.async_handshake(address->host + ":" + address->port, "/room", [this, link](beast::error_code ec) {
                if (link->over) return;
                if (ec) return Lost(link, "the room server refused the connection: " + ec.message());
                link->open = true;
                ReadNext(link);
                Send(json{{"op", "hello"}, {"version", version_}}.dump());
                WriteNext(link);
            });
        });
    });
}

void BeastRoomClient::disconnect() {
    if (phase_ == Phase::idle) return;
    std::shared_ptr<Link> link = link_;
    link_.reset();
    if (link && !link->over) {
        link->over = true;
        if (link->open) {
            link->ws.async_close(websocket::close_code::normal, [link](beast::error_code) {});
        } else {
            beast::error_code ignored;
            beast::get_lowest_layer(link->ws).socket().close(ignored);
        }
    }
    phase_ = Phase::idle;
    ResetRoomState();
    rooms_.clear();
    Emit(Event(RoomEvent::Kind::disconnected, "disconnected"));
}

void BeastRoomClient::forgetBestRegion() {
    if (preferences_ && preferences_->hasKey(kBestRegionKey)) preferences_->deleteKey(kBestRegionKey);
}

bool BeastRoomClient::isConnected() const { return phase_ != Phase::idle && phase_ != Phase::connecting; }
bool BeastRoomClient::insideLobby() const { return phase_ == Phase::lobby; }
bool BeastRoomClient::inRoom() const { return phase_ == Phase::room; }
std::string BeastRoomClient::roomName() const { return inRoom() ? roomName_ : std::string(); }
int BeastRoomClient::playerCount() const { return inRoom() ? players_ : 0; }
int BeastRoomClient::maxPlayers() const { return inRoom() ? maxPlayers_ : 0; }
int BeastRoomClient::localPlayer() const { return inRoom() ? localPlayer_ : 0; }
int BeastRoomClient::masterClient() const { return inRoom() ? master_ : 0; }
const std::vector<RoomInfo>& BeastRoomClient::roomList() const { return rooms_; }
int BeastRoomClient::pingMs() const { return pingMs_; }

bool BeastRoomClient::createRoom(const std::string& name, int maxPlayers) {
    if (phase_ != Phase::lobby) return false;
    phase_ = Phase::entering;
    Send(json{{"op", "create"}, {"name", name}, {"max", maxPlayers}}.dump());
    return true;
}

bool BeastRoomClient::joinRoom(const std::string& name) {
    if (phase_ != Phase::lobby) return false;
    phase_ = Phase::entering;
    Send(json{{"op", "join"}, {"name", name}}.dump());
    return true;
}

bool BeastRoomClient::joinRandomRoom() {
    if (phase_ != Phase::lobby) return false;
    phase_ = Phase::entering;
    Send(json{{"op", "random"}}.dump());
    return true;
}

bool BeastRoomClient::leaveRoom() {
    if (phase_ != Phase::room) return false;
    phase_ = Phase::leaving;
    Send(json{{"op", "leave"}}.dump());
    return true;
}

void BeastRoomClient::closeRoom() {
    if (phase_ == Phase::room) Send(json{{"op", "close"}}.dump());
}

int BeastRoomClient::allocateViewId() { return localPlayer_ * 1000 + nextView_++; }

void BeastRoomClient::spawn(const std::string& templateName, int view) {
    if (phase_ == Phase::room) Send(json{{"op", "spawn"}, {"template", templateName}, {"view", view}}.dump());
}

void BeastRoomClient::call(int view, const std::string& name, RoomCallTarget target,
                           const std::vector<std::string>& args, std::span<const std::uint8_t> bytes) {
    if (phase_ != Phase::room) return;
    Send(json{{"op", "call"}, {"view", view}, {"name", name}, {"to", TargetName(target)}, {"args", args}}.dump(), bytes);
}

void BeastRoomClient::Send(std::string header, std::span<const std::uint8_t> bytes) {
    if (!link_ || link_->over) return;
    const bool binary = !bytes.empty();
    link_->queue.push_back({binary ? room_frame::Join(header, bytes) : std::move(header), binary});
    if (link_->open) WriteNext(link_);
}

void BeastRoomClient::WriteNext(const std::shared_ptr<Link>& link) {
    if (link->writing || link->queue.empty() || link->over) return;
    link->writing = true;
    link->ws.binary(link->queue.front().binary);
    link->ws.async_write(boost::asio::buffer(link->queue.front().data), [this, link](beast::error_code ec, std::size_t) {
        link->writing = false;
        if (link->over) return;
        link->queue.pop_front();
        if (ec) return Lost(link, "room connection lost: " + ec.message());
        WriteNext(link);
    });
}

void BeastRoomClient::ReadNext(const std::shared_ptr<Link>& link) {
    link->ws.async_read(link->buffer, [this, link](beast::error_code ec, std::size_t) {
        if (link->over) return;
        if (ec) {
            const std::string why = link->ws.reason().reason.empty() ? ec.message() : std::string(link->ws.reason().reason.data(), link->ws.reason().reason.size());
            return Lost(link, "room connection lost: " + why);
        }
        const auto* data = static_cast<const std::uint8_t*>(link->buffer.data().data());
        std::span<const std::uint8_t> frame(data, link->buffer.size());
        if (link->ws.got_binary()) {
            if (auto parts = room_frame::Split(frame)) OnMessage(std::string(parts->header), parts->bytes);
        } else {
            OnMessage(std::string(reinterpret_cast<const char*>(frame.data()), frame.size()), {});
        }
        link->buffer.consume(link->buffer.size());
        if (!link->over) ReadNext(link);
    });
}

void BeastRoomClient::OnMessage(const std::string& header, std::span<const std::uint8_t> bytes) {
    const json m = json::parse(header, nullptr, false);
    if (!m.is_object() || !m.contains("ev") || !m["ev"].is_string()) return;
    const std::string ev = m["ev"];
    auto number = [&](const char* key) { return m.contains(key) && m[key].is_number_integer() ? m[key].get<int>() : 0; };
    auto text = [&](const char* key) { return m.contains(key) && m[key].is_string() ? m[key].get<std::string>() : std::string(); };
    if (ev == "welcome") {
        phase_ = Phase::lobby;
        if (preferences_) {
            const auto rtt = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - connectStarted_);
            preferences_->setString(kBestRegionKey, "local;" + std::to_string(rtt.count()));
        }
        lastList_ = {};
        Emit(Event(RoomEvent::Kind::connected));
    } else if (ev == "error") {
        // The service tells why it ends the connection; the close follows.
        logLine("room service: " + text("reason"));
        if (phase_ == Phase::connecting) {
            std::shared_ptr<Link> link = link_;
            Lost(link, text("reason"));
        }
    } else if (ev == "pong") {
        if (m.contains("t") && m["t"].is_number_integer()) pingMs_ = static_cast<int>(NowMs() - m["t"].get<long long>());
    } else if (ev == "rooms") {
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
        players_ = m.contains("players") && m["players"].is_array() ? static_cast<int>(m["players"].size()) : 1;
        nextView_ = 1;
        if (m.value("created", false)) Emit(Event(RoomEvent::Kind::createdRoom));
        Emit(Event(RoomEvent::Kind::joinedRoom));
    } else if (ev == "failed") {
        const std::string op = text("op");
        if (op == "create" || op == "join" || op == "random") {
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
        if (phase_ != Phase::room && phase_ != Phase::leaving) return;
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
        if (m.contains("args") && m["args"].is_array())
            for (const json& a : m["args"])
                if (a.is_string()) e.call.args.push_back(a.get<std::string>());
        e.call.bytes.assign(bytes.begin(), bytes.end());
        Emit(std::move(e));
    }
}

void BeastRoomClient::Lost(const std::shared_ptr<Link>& link, const std::string& reason) {
    if (!link || link->over || link != link_) return;
    link->over = true;
    beast::error_code ignored;
    beast::get_lowest_layer(link->ws).socket().close(ignored);
    link_.reset();
    const bool wasConnecting = phase_ == Phase::connecting;
    phase_ = Phase::idle;
    ResetRoomState();
    rooms_.clear();
    logLine(reason);
    Emit(Event(wasConnecting ? RoomEvent::Kind::connectionFailed : RoomEvent::Kind::disconnected, reason));
}

void BeastRoomClient::ResetRoomState() {
    roomName_.clear();
    players_ = maxPlayers_ = localPlayer_ = master_ = 0;
    nextView_ = 1;
}

void BeastRoomClient::Emit(RoomEvent event) { events_.push_back(std::move(event)); }

void BeastRoomClient::poll() {
    io_.poll();
    io_.restart();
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
    io_.poll();
    io_.restart();
}

std::vector<RoomEvent> BeastRoomClient::takeEvents() {
    std::vector<RoomEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace engine
