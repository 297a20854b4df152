/*
 * Declares a WebSocket connection whose outgoing queue and read buffer live in the object, which
 * its own pending callbacks keep alive.
 */
#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <string>

// One load-generator connection: connects, reads every message into `onMessage`, writes in order.
class WsBenchClient : public std::enable_shared_from_this<WsBenchClient> {
public:
    using Handler = std::function<void(const std::string&)>;
    WsBenchClient(boost::asio::io_context& io, unsigned short port, std::string path);
    void Start(std::function<void()> onOpen, Handler onMessage);
    void Send(std::string text);

private:
    void Read();
    void WriteNext();
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    boost::beast::flat_buffer buffer_;
    unsigned short port_;
    std::string path_;
    // While a write is pending, the front entry is the text being sent.
    std::deque<std::string> queue_;
    // Set by WriteNext before a write and cleared once it finds the queue empty.
    bool writing_ = false;
    Handler onMessage_;
};
