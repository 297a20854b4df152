/*
 * Runs a WebSocket client over loopback as a chain of asynchronous callbacks: Start connects,
 * shakes hands, begins the read loop and then calls onOpen. Texts given to Send wait in a queue
 * that WriteNext drains one at a time. Pending callbacks hold a shared_ptr to the client, so one
 * must own it before Start, and Send belongs after onOpen.
 */
#include "ws_bench_client.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <cstdio>

namespace beast = boost::beast;
using tcp = boost::asio::ip::tcp;

WsBenchClient::WsBenchClient(boost::asio::io_context& io, unsigned short port, std::string path)
    : ws_(io), port_(port), path_(std::move(path)) {}

void WsBenchClient::Start(std::function<void()> onOpen, Handler onMessage) {
    onMessage_ = std::move(onMessage);
    tcp::endpoint at(boost::asio::ip::make_address("127.0.0.1"), port_);
    beast::get_lowest_layer(ws_).async_connect(at, [self = shared_from_this(), onOpen](beast::error_code ec) {
        if (ec) return std::fprintf(stderr, "connect: %s\n", ec.message().c_str()), void();
        beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true));
        self->ws_.async_handshake("127.0.0.1", self->path_, [self, onOpen](beast::error_code ec) {
            if (ec) return std::fprintf(stderr, "handshake: %s\n", ec.message().c_str()), void();
            self->Read();
            onOpen();
        });
    });
}

void WsBenchClient::Send(std::string text) {
    queue_.push_back(std::move(text));
    // Beast allows one async_write at a time; while one is pending, its completion picks up this
    // text.
    if (!writing_) WriteNext();
}

void WsBenchClient::WriteNext() {
    if (queue_.empty()) {
        writing_ = false;
        return;
    }
    writing_ = true;
    ws_.text(true);
    // The buffer only points into the front string, so that string stays queued until the write
    // completes.
    ws_.async_write(boost::asio::buffer(queue_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
        self->queue_.pop_front();
        if (ec) return std::fprintf(stderr, "write: %s\n", ec.message().c_str()), void();
        self->WriteNext();
    });
}

void WsBenchClient::Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return;
        std::string message = beast::buffers_to_string(self->buffer_.data());
        // Without this the next message would be appended to this one.
        self->buffer_.consume(self->buffer_.size());
        self->onMessage_(message);
        self->Read();
    });
}
