/*
 * Runs one client's WebSocket from handshake to close as a chain of asynchronous reads and writes.
 * OnRead checks a message against two rate limits, splits and parses it, and gives it to Handle,
 * which demands a hello with the right version before it acts on other operations. Replies and
 * frames from other players meet in queue_, which WriteNext empties one frame at a time, since a
 * Beast stream allows a single write in progress. A message that breaks the rules goes to Fail,
 * which gives up the seat, queues an error event and then closes.
 */
#include "room/room_connection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/websocket/error.hpp>

#include <nlohmann/json.hpp>

namespace room_server {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using nlohmann::json;

namespace {

// Limits on fields that are passed on to other players. With 8 arguments of 1024 bytes, one call
// carries at most 8192 bytes of argument text before JSON escaping.
constexpr std::size_t kMaxIdentifierBytes = 64;
constexpr std::size_t kMaxArgs = 8;
constexpr std::size_t kMaxArgBytes = 1024;
constexpr int kMaxViewId = 1000000;

// Counts bytes, not characters. The type is tested first because get_ref throws on a value that is
// not a string.
bool ShortString(const json& j, std::size_t limit) { return j.is_string() && j.get_ref<const std::string&>().size() <= limit; }

// A value written as 5.0 is refused, because the parser stores it as a float.
bool ValidView(const json& j) { return j.is_number_integer() && j.get<long long>() >= 1 && j.get<long long>() <= kMaxViewId; }

}  // namespace

// The cast to io_context holds only for a socket whose executor belongs to one, so the caller must
// not pass a socket made on another kind of context.
RoomConnection::RoomConnection(boost::asio::ip::tcp::socket socket, RoomRegistry& registry, const RoomOptions& options)
    : home_(static_cast<boost::asio::io_context&>(boost::asio::query(socket.get_executor(), boost::asio::execution::context))
                .get_executor()),
      ws_(std::move(socket)),
      registry_(registry),
      options_(options),
      messages_(options.messagesPerSecond, options.messageBurst),
      bytes_(options.bytesPerSecond, options.byteBurst) {}

// Pending handlers hold a shared pointer to the connection, so this runs only once they are gone.
// It gives up a seat that no earlier path released.
RoomConnection::~RoomConnection() { LeaveRoom(); }

// The connection must already be owned by a shared_ptr, since shared_from_this is called here.
// After a failed handshake no read is started, and the handler lets go of its reference.
void RoomConnection::Start(beast::http::request<beast::http::string_body> request) {
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = std::chrono::seconds(5);
    timeout.idle_timeout = options_.pingTimeout;
    timeout.keep_alive_pings = true;  // a silent peer gets pinged at half the timeout; no pong ends it
    ws_.set_option(timeout);
    ws_.read_message_max(options_.maxMessageBytes);
    // Has to be set before the accept, because it edits the handshake response.
    ws_.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& res) { res.set(beast::http::field::server, "zorvik-server"); }));
    ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
        if (!ec) self->Read();
    });
}

void RoomConnection::Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t n) { self->OnRead(ec, n); });
}

void RoomConnection::OnRead(beast::error_code ec, std::size_t bytes) {
    if (ec) {
        // Closed, timed out (no pong) or too large (Beast closes with "too big"): the room hears the
        // player left.
        LeaveRoom();
        // Without another Read the chain ends and stops keeping the connection alive.
        return;
    }
    const bool binary = ws_.got_binary();
    // This view, and the header and bytes cut from it, point into buffer_, so the buffer may be
    // consumed only after Handle has returned.
    std::string_view message(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    std::string reason;
    // A message refused by the first bucket is not charged to the second.
    bool ok = messages_.Take(1) && bytes_.Take(static_cast<double>(bytes));
    if (!ok) reason = "rate limit";
    if (ok) {
        std::optional<InFrame> frame = SplitFrame(message, binary);
        // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object
        // test below.
        json header = frame ? json::parse(frame->header, nullptr, false) : json();
        ok = frame && header.is_object() && Handle(header, frame->bytes, &reason);
        if (!ok && reason.empty()) reason = "malformed message";
    }
    buffer_.consume(buffer_.size());
    if (!ok) return Fail(reason);
    Read();
}

// Requests that cannot be met, such as joining while seated, are answered with a "failed" event
// and return true, so the client stays connected. False is for broken messages, a wrong version
// and too many spawns. A second hello matches no branch and also returns false.
bool RoomConnection::Handle(const json& header, std::string_view bytes, std::string* reason) {
    auto op = header.find("op");
    if (op == header.end() || !op->is_string()) return false;
    const std::string& name = op->get_ref<const std::string&>();
    if (!greeted_) {
        if (name != "hello") return false;
        auto version = header.find("version");
        if (version == header.end() || !version->is_string()) return false;
        if (*version != options_.gameVersion) {
            *reason = "game version " + version->get<std::string>().substr(0, 32) +
                      " is not served here; this server plays " + options_.gameVersion;
            return false;
        }
        greeted_ = true;
        Reply({{"ev", "welcome"}, {"version", options_.gameVersion}});
        return true;
    }
    if (name == "call") return HandleCall(header, bytes, reason);
    if (name == "ping") {
        // The client's "t" is echoed as it came, or as null when absent.
        Reply({{"ev", "pong"}, {"t", header.value("t", json())}});
        return true;
    }
    if (name == "list") {
        json rooms = json::array();
        for (const RoomListing& r : registry_.List(options_.maxListedRooms))
            rooms.push_back({{"name", r.name}, {"players", r.players}, {"max", r.maxPlayers}, {"open", r.open}});
        Reply({{"ev", "rooms"}, {"rooms", rooms}});
        return true;
    }
    if (name == "create" || name == "join" || name == "random") {
        if (seat_) {
            Reply({{"ev", "failed"}, {"op", name}, {"reason", "already in a room"}});
            return true;
        }
        std::string roomName;
        if (name != "random") {
            auto n = header.find("name");
            if (n == header.end() || !n->is_string()) return false;
            roomName = n->get<std::string>();
        }
        std::string error;
        auto self = shared_from_this();
        if (name == "create") {
            auto max = header.find("max");
            // A missing or non-integer "max" means 2 places; the registry clamps other values.
            seat_ = registry_.Create(roomName, max != header.end() && max->is_number_integer() ? max->get<int>() : 2, self, &error);
        } else if (name == "join") {
            seat_ = registry_.Join(roomName, self, &error);
        } else {
            seat_ = registry_.JoinRandom(self, &error);
        }
        // Only a refusal is answered here: on success the registry has already delivered the
        // "joined" event through Deliver.
        if (!seat_) Reply({{"ev", "failed"}, {"op", name}, {"reason", error}});
        return true;
    }
    if (name == "leave") {
        const bool was = static_cast<bool>(seat_);
        LeaveRoom();
        if (was) Reply({{"ev", "left"}});
        return true;
    }
    if (name == "close") {
        if (!registry_.Close(seat_)) Reply({{"ev", "failed"}, {"op", "close"}, {"reason", "not the master client"}});
        return true;
    }
    if (name == "spawn") {
        auto templ = header.find("template");
        auto view = header.find("view");
        if (templ == header.end() || !ShortString(*templ, kMaxIdentifierBytes) || view == header.end() || !ValidView(*view))
            return false;
        // The fields are checked before the seat, so outside a room a malformed spawn still ends
        // the connection while a valid one is ignored.
        if (!seat_) return true;
        json event = {{"ev", "spawn"}, {"from", seat_.number}, {"template", *templ}, {"view", *view}};
        if (!registry_.Spawn(seat_, MakeFrame(event.dump()))) *reason = "too many objects";
        return reason->empty();
    }
    return false;
}

// Checks the whole call before anything is relayed; one bad argument rejects it all. Missing
// "args" are passed on as an empty array.
bool RoomConnection::HandleCall(const json& header, std::string_view bytes, std::string* reason) {
    auto view = header.find("view");
    auto call = header.find("name");
    auto to = header.find("to");
    auto args = header.find("args");
    if (view == header.end() || !ValidView(*view) || call == header.end() || !ShortString(*call, kMaxIdentifierBytes) ||
        to == header.end() || !to->is_string())
        return false;
    CallTarget target;
    if (*to == "others") target = CallTarget::others;
    else if (*to == "master") target = CallTarget::master;
    else if (*to == "all") target = CallTarget::all;
    else return false;
    json outArgs = json::array();
    if (args != header.end()) {
        if (!args->is_array() || args->size() > kMaxArgs) return false;
        for (const json& a : *args)
            if (!ShortString(a, kMaxArgBytes)) return false;
        outArgs = *args;
    }
    (void)reason;
    if (!seat_) return true;  // a call outside a room reaches no one
    // Rebuilt field by field: the sender's number comes from the seat, never from the message.
    std::string event = R"({"ev":"call","from":)" + std::to_string(seat_.number) + R"(,"view":)" +
                        std::to_string(view->get<long long>()) + R"(,"name":)" + call->dump() + R"(,"args":)" +
                        outArgs.dump() + "}";
    // The frame is binary only when raw bytes follow the header, so a binary message without any
    // goes out as text.
    registry_.Relay(seat_, target, MakeFrame(std::move(event), bytes, !bytes.empty()));
    return true;
}

void RoomConnection::Reply(const json& event) { Queue(MakeFrame(event.dump())); }

void RoomConnection::Deliver(FramePtr frame) {
    // A player served by this same thread is written to at once; one on another thread gets the frame
    // posted to its own thread, which alone touches its stream.
    if (home_.running_in_this_thread()) return Queue(std::move(frame));
    boost::asio::post(ws_.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
        self->Queue(std::move(frame));
    });
}

void RoomConnection::Queue(FramePtr frame) {
    if (closing_) return;
    // The count includes the frame being written: with a limit of 1024, a frame that finds 1024
    // queued is dropped and ends the connection.
    if (queue_.size() >= options_.maxQueuedFrames) {
        // A reader that stopped reading: drop it rather than hold its frames.
        LeaveRoom();
        // closeReason_ stays empty here, which keeps WriteNext from starting a close handshake on
        // the closed socket.
        closing_ = true;
        beast::get_lowest_layer(ws_).close();
        return;
    }
    queue_.push_back(std::move(frame));
    if (!writing_) WriteNext();
}

void RoomConnection::WriteNext() {
    if (queue_.empty()) {
        writing_ = false;
        // Reached once the error event queued by Fail is written, so the client gets the event
        // before the close frame.
        if (closing_ && !closeReason_.empty()) {
            ws_.async_close(websocket::close_reason(websocket::close_code::policy_error, closeReason_),
                            [self = shared_from_this()](beast::error_code) {});
            closeReason_.clear();
        }
        return;
    }
    writing_ = true;
    // The frame stays at the front until its write completes, because the buffer given to
    // async_write points into it.
    const FramePtr& frame = queue_.front();
    ws_.binary(frame->binary);
    ws_.async_write(boost::asio::buffer(frame->data), [self = shared_from_this()](beast::error_code ec, std::size_t) {
        self->queue_.pop_front();
        if (ec) {
            self->writing_ = false;
            self->LeaveRoom();
            return;
        }
        self->WriteNext();
    });
}

// Leaving first stops the room from relaying more frames to this client. If a write is in progress
// its frame must stay queued, and its completion handler then sends the error event; otherwise the
// write is started here.
void RoomConnection::Fail(const std::string& reason) {
    LeaveRoom();
    if (closing_) return;
    // The reason goes out as an event the client reads and as the close frame's text; frames of other
    // players still queued are dropped.
    while (queue_.size() > (writing_ ? 1u : 0u)) queue_.pop_back();
    queue_.push_back(MakeFrame(json{{"ev", "error"}, {"reason", reason}}.dump()));
    closing_ = true;
    // A close frame has room for 123 bytes of reason text.
    closeReason_ = reason.substr(0, 120);
    if (!writing_) WriteNext();
}

// seat_ is emptied before the registry is called, so a repeated call returns at the first test.
// The reset also clears the number, which a move leaves behind.
void RoomConnection::LeaveRoom() {
    if (!seat_) return;
    Seat seat = std::move(seat_);
    seat_ = {};
    registry_.Leave(seat);
}

}  // namespace room_server
