/*
 * Forks a child process that echoes WebSocket messages and passes its port back to the parent
 * through a pipe. In the child, each thread runs its own io_context with its own acceptor, and an
 * accepted socket becomes a session that loops between reading and writing. A session stays on the
 * io_context that accepted it, so its handlers run one at a time without locks.
 */
#include "echo_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/detail/socket_option.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <memory>
#include <thread>
#include <vector>

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;
using ReusePort = boost::asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

namespace {

class EchoSession : public std::enable_shared_from_this<EchoSession> {
public:
    explicit EchoSession(tcp::socket s) : ws_(std::move(s)) {}
    void Start() {
        // The pending handler's self is what keeps the session alive; after an error no new
        // operation starts, so the session is destroyed.
        ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->Read();
        });
    }

private:
    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return;
            self->ws_.text(self->ws_.got_text());
            self->ws_.async_write(self->buffer_.data(), [self](beast::error_code ec, std::size_t) {
                if (ec) return;
                // Cleared only once the write is done with the memory. Otherwise the next read
                // would append: "hi" then "yo" would echo "hiyo".
                self->buffer_.consume(self->buffer_.size());
                self->Read();
            });
        });
    }
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
};

void Accept(tcp::acceptor& acceptor) {
    acceptor.async_accept([&acceptor](beast::error_code ec, tcp::socket s) {
        if (!ec) {
            s.set_option(tcp::no_delay(true));
            std::make_shared<EchoSession>(std::move(s))->Start();
        }
        Accept(acceptor);
    });
}

}  // namespace

unsigned short StartEchoServer(int threads, int* childPid) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    const pid_t pid = fork();
    if (pid != 0) {
        close(fds[1]);
        unsigned short port = 0;
        // Blocks until the child is listening. With the write end closed above, a child that dies
        // early ends the read and gives port 0.
        if (read(fds[0], &port, sizeof port) != sizeof port) port = 0;
        close(fds[0]);
        *childPid = pid;
        return port;
    }
    close(fds[0]);
    std::vector<std::unique_ptr<boost::asio::io_context>> ios;
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
    tcp::endpoint at(boost::asio::ip::make_address("127.0.0.1"), 0);
    for (int i = 0; i < threads; ++i) {
        ios.push_back(std::make_unique<boost::asio::io_context>(1));
        auto a = std::make_unique<tcp::acceptor>(*ios.back());
        a->open(at.protocol());
        a->set_option(tcp::acceptor::reuse_address(true));
        a->set_option(ReusePort(true));
        a->bind(at);
        a->listen(boost::asio::socket_base::max_listen_connections);
        // The first bind asks for port 0 and the kernel picks one; storing it here makes the later
        // acceptors share it.
        at.port(a->local_endpoint().port());
        Accept(*a);
        acceptors.push_back(std::move(a));
    }
    const unsigned short port = at.port();
    if (write(fds[1], &port, sizeof port) != sizeof port) _exit(1);
    close(fds[1]);
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back([&ios, i] { ios[i]->run(); });
    ios[0]->run();
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent.
    _exit(0);
}
