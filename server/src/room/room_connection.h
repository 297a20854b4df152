#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "room/room_options.h"
#include "room/room_registry.h"
#include "room/token_bucket.h"

namespace room_server {

// One game client on "/room": a WebSocket served on the I/O thread that accepted it. It reads the
// client's operations, answers them through the registry and writes out what other players' threads
// hand it (Deliver posts to this thread, so the stream is only ever touched here).
class RoomConnection : public RoomPeer, public std::enable_shared_from_this<RoomConnection> {
public:
    RoomConnection(boost::asio::ip::tcp::socket socket, RoomRegistry& registry, const RoomOptions& options);
    ~RoomConnection() override;
    void Start(boost::beast::http::request<boost::beast::http::string_body> request);
    void Deliver(FramePtr frame) override;
    const void* Home() const override { return &home_.context(); }

private:
    void Read();
    void OnRead(boost::beast::error_code ec, std::size_t bytes);
    // Acts on one message; false ends the connection with `reason`.
    bool Handle(const nlohmann::json& header, std::string_view bytes, std::string* reason);
    bool HandleCall(const nlohmann::json& header, std::string_view bytes, std::string* reason);
    void Reply(const nlohmann::json& event);
    void Queue(FramePtr frame);
    void WriteNext();
    void Fail(const std::string& reason);
    void LeaveRoom();

    boost::asio::io_context::executor_type home_;  // the one thread that serves this connection
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    boost::beast::flat_buffer buffer_;
    RoomRegistry& registry_;
    const RoomOptions& options_;
    TokenBucket messages_;
    TokenBucket bytes_;
    std::deque<FramePtr> queue_;
    bool writing_ = false;
    bool greeted_ = false;
    bool closing_ = false;
    std::string closeReason_;  // sent as the close frame once the queue is written
    Seat seat_;
};

}  // namespace room_server
