#include "http_server.h"

#include <sys/socket.h>

#include <boost/asio/detail/socket_option.hpp>

namespace score_server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

using ReusePort = net::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

struct HttpServer::Worker {
    Worker(RequestHandler& handler, std::unique_ptr<ScoreReader> ownReader, RoomUpgrade* room, const StaticFiles* files,
           const CorsPolicy* cors)
        : io(1), acceptor(io), reader(std::move(ownReader)), context{handler, *reader, room, files, cors} {}
    net::io_context io;
    tcp::acceptor acceptor;
    std::unique_ptr<ScoreReader> reader;
    WorkerContext context;
    std::thread thread;
};

HttpServer::HttpServer(RequestHandler& handler, ScoreStore& store, RoomUpgrade* room, const tcp::endpoint& endpoint,
                       int threads, const StaticFiles* files, const CorsPolicy* cors) {
    tcp::endpoint bindTo = endpoint;
    for (int i = 0; i < std::max(threads, 1); ++i) {
        auto worker = std::make_unique<Worker>(handler, store.OpenReader(), room, files, cors);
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
        if (ec == net::error::operation_aborted) return;
        if (!ec) {
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            std::make_shared<HttpSession>(std::move(socket), worker.context)->Start();
        }
        Accept(worker);
    });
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
