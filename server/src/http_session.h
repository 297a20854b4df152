#pragma once
#include <atomic>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "access_log.h"
#include "client_address.h"
#include "cors_policy.h"
#include "open_sessions.h"
#include "operator_paths.h"
#include "request_handler.h"
#include "room_upgrade.h"
#include "server_metrics.h"
#include "static_files.h"

namespace score_server {

struct SessionOptions {
    std::chrono::steady_clock::duration requestTimeout = std::chrono::seconds(5);  // header, then body
    std::chrono::steady_clock::duration idleTimeout = std::chrono::seconds(30);    // between requests
    ProxyTrust trust;
};

// What all connections of one server share.
struct SessionShared {
    RequestHandler& handler;
    OperatorPaths& operatorPaths;
    ServerMetrics& metrics;
    RoomUpgrade* room = nullptr;      // null while no room service is plugged in
    AccessLog* accessLog = nullptr;   // null: no access log
    SessionOptions options;
    OpenSessions sessions;
    std::atomic<bool> draining{false};  // stopping: answer what was asked, then close
    const StaticFiles* files = nullptr;  // the browser build, when served
    const CorsPolicy* cors = nullptr;    // null: no other origin is allowed
};

// One keep-alive HTTP/1.1 connection: read a request, answer it, repeat. A request must arrive
// within the request timeout once its first byte came (headers, then body, each in that time),
// so a client that trickles bytes is dropped in seconds.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    static constexpr size_t kMaxBodyBytes = 8192;

    HttpSession(boost::asio::ip::tcp::socket socket, SessionShared& shared);
    ~HttpSession();
    void Start();
    // From any thread: close now when waiting for a request, else after the answer.
    void Drain();

private:
    enum class State { idle, reading, answering };
    void WaitForRequest(std::chrono::steady_clock::duration timeout);
    void ReadProxyLine();
    void ReadHeader();
    void OnHeader(boost::beast::error_code ec);
    void OnRead(boost::beast::error_code ec);
    void Send(HttpReply reply, bool keepAlive, unsigned version);
    void OnWrite(bool keepAlive, boost::beast::error_code ec);
    void Close();

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    SessionShared& shared_;
    State state_ = State::idle;
    std::string peer_;    // the connected address
    std::string client_;  // whom the request is from: the peer, or whom a trusted proxy names
    bool expectProxyLine_ = false;
    std::string allowOrigin_;  // the request's Origin when it may read the reply, echoed back
    bool headOnly_ = false;    // a HEAD request: the GET reply's headers without its body
    std::string method_, path_;  // of the request being answered, for the log and the metrics
    std::chrono::steady_clock::time_point requestStart_;
    uint64_t requests_ = 0;               // requests read on this connection
    std::atomic<uint64_t> answered_{0};  // requests answered: each is answered once
};

}  // namespace score_server
