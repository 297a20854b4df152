#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "http_session.h"

namespace score_server {

// One io_context and acceptor per thread, all acceptors on one port through SO_REUSEPORT: the
// kernel spreads connections and threads share nothing but the counters. Store reads run on
// their own threads (StoreReadPool), so these threads only ever wait for the network.
class HttpServer {
public:
    // At most `maxConnections` clients at once: further ones are closed as soon as accepted.
    HttpServer(SessionShared& shared, const boost::asio::ip::tcp::endpoint& endpoint, int threads, size_t maxConnections);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    unsigned short Port() const { return port_; }
    size_t Connections() const { return shared_.sessions.Count(); }
    // The first half of a stop: no new connections; idle ones close, the others close after
    // their answer. Replies still reach their connections until Stop.
    void StopAccepting();
    // Waits until every connection closed or `deadline` passed.
    void WaitForConnections(std::chrono::steady_clock::time_point deadline);
    // Stops the I/O threads; open connections are dropped. Safe to call twice.
    void Stop();

private:
    struct Worker;
    void Accept(Worker& worker);
    void RetryAccept(Worker& worker, const boost::system::error_code& ec);

    SessionShared& shared_;
    size_t maxConnections_;
    std::vector<std::unique_ptr<Worker>> workers_;
    unsigned short port_ = 0;
    bool stopped_ = false;
};

}  // namespace score_server
