#include "http_session.h"

#include <boost/asio/dispatch.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <chrono>

#include "social/social_service.h"

namespace score_server {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {
constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr size_t kMaxHeaderBytes = 8192;
}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, WorkerContext& context)
    : stream_(std::move(socket)), context_(context) {
    boost::system::error_code ec;
    auto remote = stream_.socket().remote_endpoint(ec);
    peer_ = ec ? std::string("unknown") : remote.address().to_string();
}

void HttpSession::Start() { Read(); }

void HttpSession::Read() {
    parser_.emplace();
    // The header's length is checked against the largest body any path allows; OnHeader then
    // applies the request's own limit.
    parser_->body_limit(SocialService::kMaxPhotoBytes);
    parser_->header_limit(kMaxHeaderBytes);
    stream_.expires_after(kIdleTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
}

void HttpSession::OnHeader(beast::error_code ec) {
    if (ec) return OnRead(ec);
    // The header names the path, and the path how large a body may be (a photo upload's is larger).
    beast::string_view target = parser_->get().target();
    const size_t limit = SocialService::BodyLimit(std::string_view(target.data(), target.size()), kMaxBodyBytes);
    if (auto length = parser_->content_length(); length && *length > limit) return Send({413, "body too large"}, false, 11);
    parser_->body_limit(limit);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
}

void HttpSession::OnRead(beast::error_code ec) {
    if (ec == http::error::body_limit) return Send({413, "body too large"}, false, 11);
    if (ec == http::error::header_limit) return Send({431, "headers too large"}, false, 11);
    if (ec == http::error::end_of_stream || ec == http::error::partial_message) return Close();
    if (ec && ec.category() == http::make_error_code(http::error::bad_target).category()) {
        return Send({400, "malformed request"}, false, 11);
    }
    if (ec) return Close();

    auto& request = parser_->get();
    if (context_.room && request.target() == "/room" && beast::websocket::is_upgrade(request)) {
        stream_.expires_never();
        context_.room->Accept(stream_.release_socket(), parser_->release());
        return;
    }
    bool keepAlive = request.keep_alive();
    unsigned version = request.version();
    auto view = [](beast::string_view text) { return std::string_view(text.data(), text.size()); };
    HttpCall call{view(request.method_string()), view(request.target()), view(request[http::field::content_type]),
                  request.body(), peer_, view(request[http::field::authorization])};
    auto executor = stream_.get_executor();
    context_.handler.Handle(call, context_.reader, [self = shared_from_this(), executor, keepAlive, version](HttpReply reply) {
        // The reply may come from the writer thread; the connection belongs to its I/O thread.
        // An answer given at once is sent at once, without a round through the queue.
        boost::asio::dispatch(executor, [self, reply = std::move(reply), keepAlive, version]() mutable {
            self->Send(std::move(reply), keepAlive, version);
        });
    });
}

void HttpSession::Send(HttpReply reply, bool keepAlive, unsigned version) {
    response_ = {};
    response_.version(version);
    response_.result(reply.status);
    response_.set(http::field::server, "zorvik-server");
    response_.set(http::field::content_type, reply.contentType);
    response_.keep_alive(keepAlive);
    response_.body() = std::move(reply.body);
    response_.prepare_payload();
    stream_.expires_after(kIdleTimeout);
    http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](beast::error_code ec, size_t) {
        self->OnWrite(keepAlive, ec);
    });
}

void HttpSession::OnWrite(bool keepAlive, beast::error_code ec) {
    if (ec) return Close();
    if (!keepAlive) return Close();
    Read();
}

void HttpSession::Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
}

}  // namespace score_server
