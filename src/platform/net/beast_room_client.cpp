/*
 * Runs a WebSocket on asynchronous operations whose handlers run when pumpSocket() polls. Opening
 * chains resolve, connect and handshake; after that one read and at most one write are pending,
 * and each handler starts the next. Handlers share ownership of their Link and do nothing more
 * once over is set, so a closed connection goes quiet. Failures meet in Lost(), which reports a
 * connection at most once.
 */
#include "platform/net/beast_room_client.h"

#include <deque>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace engine {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;

namespace {
// A larger message fails the read and so ends the connection.
constexpr std::size_t kMaxMessageBytes = 256 * 1024;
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
    // The front frame stays here while it is being written; a deque's push_back leaves its address
    // unchanged.
    std::deque<Outgoing> queue;
    bool open = false;     // handshake done
    bool writing = false;
    bool over = false;     // closed or failed; its handlers do nothing more
};

BeastRoomClient::BeastRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences)
    : WebSocketRoomClient(std::move(serverBase), preferences) {}

BeastRoomClient::~BeastRoomClient() {
    if (link_) {
        link_->over = true;
        beast::error_code ignored;
        beast::get_lowest_layer(link_->ws).socket().close(ignored);
    }
}

void BeastRoomClient::openSocket(const Address& address) {
    auto link = std::make_shared<Link>(io_);
    link_ = link;
    link->resolver.async_resolve(address.host, address.port, [this, link, address](beast::error_code ec,
                                                                                   tcp::resolver::results_type found) {
        if (link->over) return;
        if (ec) return Lost(link, "cannot find the room server: " + ec.message());
        // Limits the connect alone; once connected it is switched off, because the WebSocket
        // stream runs its own timeouts.
        beast::get_lowest_layer(link->ws).expires_after(std::chrono::seconds(10));
        beast::get_lowest_layer(link->ws).async_connect(found, [this, link, address](beast::error_code ec,
                                                                                     tcp::endpoint) {
            if (link->over) return;
            if (ec) return Lost(link, "cannot reach the room server: " + ec.message());
            beast::get_lowest_layer(link->ws).expires_never();
            beast::get_lowest_layer(link->ws).socket().set_option(tcp::no_delay(true));
            websocket::stream_base::timeout timeout{};
            timeout.handshake_timeout = std::chrono::seconds(10);
            timeout.idle_timeout = this->timeout();
            timeout.keep_alive_pings = true;
            link->ws.set_option(timeout);
            link->ws.read_message_max(kMaxMessageBytes);
            link->ws.async_handshake(address.host + ":" + address.port, "/room", [this, link](beast::error_code ec) {
                if (link->over) return;
                if (ec) return Lost(link, "the room server refused the connection: " + ec.message());
                link->open = true;
                ReadNext(link);
                socketOpened();
            });
        });
    });
}

void BeastRoomClient::closeSocket() {
    // Taking link_ first lets a new openSocket() start at once, while the close handler keeps the
    // old Link alive until its close finishes.
    std::shared_ptr<Link> link = std::move(link_);
    if (!link || link->over) return;
    link->over = true;
    if (link->open) {
        link->ws.async_close(websocket::close_code::normal, [link](beast::error_code) {});
    } else {
        beast::error_code ignored;
        beast::get_lowest_layer(link->ws).socket().close(ignored);
    }
}

void BeastRoomClient::sendFrame(std::string frame, bool binary) {
    if (!link_ || link_->over) return;
    link_->queue.push_back({std::move(frame), binary});
    if (link_->open) WriteNext(link_);
}

void BeastRoomClient::WriteNext(const std::shared_ptr<Link>& link) {
    // The stream allows one write at a time. With three frames queued, the first starts here, and
    // its handler pops it and calls back for the second.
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
            // The peer's own closing reason says more than the error text, so it is preferred when
            // given.
            const auto& why = link->ws.reason().reason;
            return Lost(link, "room connection lost: " + (why.empty() ? ec.message() : std::string(why.data(), why.size())));
        }
        const auto* data = static_cast<const std::uint8_t*>(link->buffer.data().data());
        // The span is valid only during this call, since consume() then discards the bytes. The
        // callee may close the socket, hence the second look at over.
        frameReceived(std::span<const std::uint8_t>(data, link->buffer.size()), link->ws.got_binary());
        link->buffer.consume(link->buffer.size());
        if (!link->over) ReadNext(link);
    });
}

void BeastRoomClient::Lost(const std::shared_ptr<Link>& link, const std::string& reason) {
    // An error from an earlier connection must not end the current one, so link has to be link_.
    if (!link || link->over || link != link_) return;
    // A failed stream cannot say goodbye: drop the socket, then tell the protocol.
    link->over = true;
    beast::error_code ignored;
    beast::get_lowest_layer(link->ws).socket().close(ignored);
    socketLost(reason);
}

void BeastRoomClient::pumpSocket() {
    io_.poll();
    // poll() marks the context stopped when it runs out of work, and a stopped context runs
    // nothing until restart().
    io_.restart();
}

}  // namespace engine
