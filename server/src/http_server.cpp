#include "http_server.h"

#include <sys/socket.h>

#include <boost/asio/detail/socket_option.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <cstdio>

namespace score_server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

using ReusePort = net::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

namespace {
// Out of file descriptors (or another accept failure): wait this long before the next try, so
// the thread does not spin on a connection it cannot take.
constexpr auto kAcceptBackoff = std::chrono::milliseconds(100);
}  // namespace

struct HttpServer::Worker {
    Worker() : io(1), keepRunning(io.get_executor()), acceptor(io), retry(io) {}
    net::io_context io;
    // Keeps the thread running while no operation is pending, so an answer that comes later
    // (from the writer, when accepting has already stopped) is still delivered.
    net::executor_work_guard<net::io_context::executor_type> keepRunning;
    tcp::acceptor acceptor;
    net::steady_timer retry;
    std::chrono::steady_clock::time_point lastComplaint;
    std::thread thread;
};

HttpServer::HttpServer(SessionShared& shared, const tcp::endpoint& endpoint, int threads, size_t maxConnections)
    : shared_(shared), maxConnections_(maxConnections) {
    tcp::endpoint bindTo = endpoint;
    for (int i = 0; i < std::max(threads, 1); ++i) {
        auto worker = std::make_unique<Worker>();
        worker->acceptor.open(bindTo.protocol());
        worker->acceptor.set_option(tcp::acceptor::reuse_address(true));
        worker->acceptor.set_option(ReusePort(true));
        worker->acceptor.bind(bindTo);
        worker->acceptor.listen(net::socket_base::max_listen_connections);
        // With port 0 the first acceptor picks the port and the others join it.
        bindTo.port(worker->acceptor.local_endpoint().port());
        workers_.push_back(std::move(worker));
    }
    port_ = bindTo.port();
    for (auto& worker : workers_) {
        Accept(*worker);
        worker->thread = std::thread([w = worker.get()] { w->io.run(); });
    }
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Accept(Worker& worker) {
    worker.acceptor.async_accept([this, &worker](boost::system::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted || !worker.acceptor.is_open()) return;
        if (ec) return RetryAccept(worker, ec);
        if (shared_.sessions.Count() >= maxConnections_) {
            // Over the cap: closing at once costs less than holding a connection nobody serves.
            shared_.metrics.ConnectionRefused();
            boost::system::error_code ignored;
            socket.close(ignored);
        } else {
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto session = std::make_shared<HttpSession>(std::move(socket), shared_);
            shared_.sessions.Add(session);
            session->Start();
        }
        Accept(worker);
    });
}

void HttpServer::RetryAccept(Worker& worker, const boost::system::error_code& ec) {
    auto now = std::chrono::steady_clock::now();
    if (now - worker.lastComplaint >= std::chrono::seconds(10)) {
        std::fprintf(stderr, "accept failed: %s; retrying every %lld ms\n", ec.message().c_str(),
                     static_cast<long long>(kAcceptBackoff.count()));
        worker.lastComplaint = now;
    }
    worker.retry.expires_after(kAcceptBackoff);
    worker.retry.async_wait([this, &worker](boost::system::error_code waited) {
        if (!waited) Accept(worker);
    });
}

void HttpServer::StopAccepting() {
    shared_.draining.store(true);
    for (auto& worker : workers_) {
        net::post(worker->io, [w = worker.get()] {
            boost::system::error_code ignored;
            w->acceptor.close(ignored);
            w->retry.cancel();
        });
    }
    shared_.sessions.DrainAll();
}

void HttpServer::WaitForConnections(std::chrono::steady_clock::time_point deadline) {
    while (shared_.sessions.Count() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void HttpServer::Stop() {
    if (stopped_) return;
    stopped_ = true;
    for (auto& worker : workers_) worker->io.stop();
    for (auto& worker : workers_) {
        if (worker->thread.joinable()) worker->thread.join();
    }
}

}  // namespace score_server
