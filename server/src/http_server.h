#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <memory>
#include <thread>
#include <vector>

#include "http_session.h"

namespace score_server {

// One io_context, acceptor and read connection per thread, all acceptors on one port
// through SO_REUSEPORT: the kernel spreads connections and threads share nothing.
class HttpServer {
public:
    // `files` and `cors` may be null (no browser build served; no other origin allowed).
    HttpServer(RequestHandler& handler, ScoreStore& store, RoomUpgrade* room, const boost::asio::ip::tcp::endpoint& endpoint,
               int threads, const StaticFiles* files = nullptr, const CorsPolicy* cors = nullptr);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    unsigned short Port() const { return port_; }
    // Stops accepting and answering; connections are dropped. Safe to call twice.
    void Stop();

private:
    struct Worker;
    void Accept(Worker& worker);

    std::vector<std::unique_ptr<Worker>> workers_;
    unsigned short port_ = 0;
    bool stopped_ = false;
};

}  // namespace score_server
