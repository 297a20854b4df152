#pragma once
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>

#include "request_handler.h"
#include "room_upgrade.h"

namespace score_server {

// What an I/O thread shares with the connections it serves.
struct WorkerContext {
    RequestHandler& handler;
    ScoreReader& reader;
    RoomUpgrade* room = nullptr;  // null while no room service is plugged in
};

// One keep-alive HTTP/1.1 connection: read a request, answer it, repeat.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    static constexpr size_t kMaxBodyBytes = 8192;

    HttpSession(boost::asio::ip::tcp::socket socket, WorkerContext& context);
    void Start();

private:
    void Read();
    void OnHeader(boost::beast::error_code ec);
    void OnRead(boost::beast::error_code ec);
    void Send(HttpReply reply, bool keepAlive, unsigned version);
    void OnWrite(bool keepAlive, boost::beast::error_code ec);
    void Close();

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    WorkerContext& context_;
    std::string peer_;
};

}  // namespace score_server
