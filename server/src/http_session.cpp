/*
 * Carries one connection through a loop of asynchronous steps: wait for bytes, read the header,
 * read the body, answer, write, wait again. A PROXY line may precede the first header. Each
 * pending operation holds a shared_ptr to the session, so the object must be owned by one before
 * Start, and it dies once no step is pending. Replies may be made on other threads, so they are
 * dispatched to the stream's executor before they touch the connection.
 */
#include "http_session.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <string_view>

#include "social/social_service.h"

namespace score_server {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {
constexpr size_t kMaxHeaderBytes = 8192;
constexpr size_t kReadChunk = 4096;

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }
}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, SessionShared& shared)
    : stream_(std::move(socket)), shared_(shared) {
    boost::system::error_code ec;
    auto remote = stream_.socket().remote_endpoint(ec);
    // "unknown" stands in when the socket has no remote address any more or the address does not
    // normalise.
    peer_ = ec ? std::string("unknown") : NormalAddress(remote.address().to_string()).value_or("unknown");
    client_ = peer_;
    // For other peers the first bytes are parsed as HTTP, so a PROXY line from them is a malformed
    // request.
    expectProxyLine_ = shared_.options.trust.proxyProtocol && shared_.options.trust.Trusts(peer_);
}

HttpSession::~HttpSession() { shared_.sessions.Remove(this); }

// A client that connected has its request ready: the first one gets the short timeout.
void HttpSession::Start() { WaitForRequest(shared_.options.requestTimeout); }

void HttpSession::Drain() {
    // Posted so that state_ is read on the connection's executor. Cancelling fails the pending
    // read, whose handler closes. A busy session is left alone: Send and WaitForRequest look at
    // shared_.draining, which must be set before this call, or a session turning idle later would
    // keep waiting.
    boost::asio::post(stream_.get_executor(), [self = shared_from_this()] {
        if (self->state_ == State::idle) self->stream_.cancel();
    });
}

// Waits for the first byte of the next request without a deadline on the request itself, so
// a kept-alive connection may rest; once bytes come, the request timeout runs.
void HttpSession::WaitForRequest(std::chrono::steady_clock::duration timeout) {
    state_ = State::idle;
    if (shared_.draining.load()) return Close();
    // A pipelined request may already be buffered; waiting for the socket here could stall until
    // the timeout.
    if (buffer_.size() > 0) return ReadHeader();
    stream_.expires_after(timeout);
    stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](beast::error_code ec, size_t n) {
        self->buffer_.commit(n);
        if (ec) return self->Close();
        // The proxy line gets its own request timeout, because ReadHeader turns to ReadProxyLine
        // before it sets one.
        if (self->expectProxyLine_) self->stream_.expires_after(self->shared_.options.requestTimeout);
        self->ReadHeader();
    });
}

// A trusted proxy's connection opens with "PROXY TCP4 <client> <proxy> <port> <port>\r\n".
void HttpSession::ReadProxyLine() {
    // Runs again after each chunk and searches from the start, so a "\r\n" split over two reads is
    // found. The flat buffer keeps its bytes contiguous, which lets one view cover them.
    std::string_view bytes(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
        if (bytes.size() >= kMaxProxyLine) return Close();
        // Sets no new deadline: all chunks of the line share the one already running.
        stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](beast::error_code ec, size_t n) {
            self->buffer_.commit(n);
            if (ec) return self->Close();
            self->ReadProxyLine();
        });
        return;
    }
    if (!ParseProxyLine(bytes.substr(0, end), &client_)) return Send({400, "bad PROXY line"}, false, 11);
    // Drops the line and its "\r\n"; bytes after them stay buffered as the start of the HTTP
    // request.
    buffer_.consume(end + 2);
    expectProxyLine_ = false;
    ReadHeader();
}

void HttpSession::ReadHeader() {
    state_ = State::reading;
    if (expectProxyLine_) return ReadProxyLine();
    // A Beast parser reads a single message, so each request needs a new one.
    parser_.emplace();
    // The header's length is checked against the largest body any path allows; OnHeader then
    // applies the request's own limit.
    parser_->body_limit(SocialService::kMaxPhotoBytes);
    parser_->header_limit(kMaxHeaderBytes);
    stream_.expires_after(shared_.options.requestTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
}

void HttpSession::OnHeader(beast::error_code ec) {
    // A request without a body is complete after its header and skips the body read.
    if (ec || parser_->is_done()) return OnRead(ec);
    // The header names the path, and the path how large a body may be (a photo upload's is larger).
    beast::string_view target = parser_->get().target();
    const size_t limit = SocialService::BodyLimit(std::string_view(target.data(), target.size()), kMaxBodyBytes);
    // Refuses a declared length before reading the body: with a limit of 8192, a Content-Length of
    // 8193 gets 413. A chunked body declares no length and is stopped by body_limit during the
    // read.
    if (auto length = parser_->content_length(); length && *length > limit) return Send({413, "body too large"}, false, 11);
    parser_->body_limit(limit);
    stream_.expires_after(shared_.options.requestTimeout);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
}

void HttpSession::OnRead(beast::error_code ec) {
    // Latency counts from here, so the time the client took to send is left out.
    requestStart_ = std::chrono::steady_clock::now();
    method_.clear();
    path_.clear();
    if (ec == http::error::body_limit) return Send({413, "body too large"}, false, 11);
    if (ec == http::error::header_limit) return Send({431, "headers too large"}, false, 11);
    if (ec == http::error::end_of_stream || ec == http::error::partial_message) return Close();
    // bad_target only serves to name Beast's HTTP error category: any parse error left over from
    // the checks above gets 400. Timeouts and socket errors belong to other categories and close
    // without an answer. The specific checks must come first, since they share this category.
    if (ec && ec.category() == http::make_error_code(http::error::bad_target).category()) {
        return Send({400, "malformed request"}, false, 11);
    }
    if (ec) return Close();

    auto& request = parser_->get();
    // The socket leaves the session here. No further step is started, so the session ends when
    // this handler's pointer goes.
    if (shared_.room && request.target() == "/room" && beast::websocket::is_upgrade(request)) {
        stream_.expires_never();
        shared_.room->Accept(stream_.release_socket(), parser_->release());
        return;
    }
    state_ = State::answering;
    if (shared_.options.trust.Trusts(peer_) && !shared_.options.trust.proxyProtocol) {
        client_ = peer_;  // a proxy's kept-alive connection carries many clients' requests
        auto forwarded = request.find("X-Forwarded-For");
        if (forwarded != request.end()) {
            if (std::optional<std::string> client = ForwardedClient(View(forwarded->value()))) client_ = *client;
        }
    }
    const bool keepAlive = request.keep_alive();
    const unsigned version = request.version();
    method_.assign(View(request.method_string()));  // assign: keeps the buffer of the previous request
    std::string_view target = View(request.target());
    // Without a '?' find gives npos and the whole target is kept; "/a?b=1" becomes "/a".
    path_.assign(target.substr(0, target.find('?')));

    allowOrigin_ = shared_.cors ? shared_.cors->AllowedOrigin(View(request[http::field::origin])) : std::string();
    headOnly_ = request.method() == http::verb::head;
    const bool servesFile = shared_.files && (request.method() == http::verb::get || headOnly_) &&
                            !RequestHandler::IsGamePath(path_);
    if (request.method() == http::verb::options && !allowOrigin_.empty()) {
        // A browser asking whether a page of an allowed origin may post here.
        HttpReply preflight{204, ""};
        preflight.headers = {{"Access-Control-Allow-Methods", "GET, POST"},
                             {"Access-Control-Allow-Headers", "Content-Type, Authorization"},
                             {"Access-Control-Max-Age", "600"}};
        return Send(std::move(preflight), keepAlive, version);
    }

    // These views point into the request held by parser_, which stays in place until ReadHeader
    // replaces it after the answer.
    HttpCall call{method_, target, View(request[http::field::content_type]), request.body(), client_,
                  View(request[http::field::authorization])};
    const uint64_t number = ++requests_;
    auto executor = stream_.get_executor();
    RequestHandler::Reply reply = [self = shared_from_this(), executor, keepAlive, version, number](HttpReply reply) {
        // Only the first reply to a request moves answered_ on. For request 3 it goes from 2 to 3;
        // a second call expects 2, finds 3 and is dropped, even when both come from different
        // threads.
        uint64_t previous = number - 1;
        if (!self->answered_.compare_exchange_strong(previous, number)) return;
        // The reply may come from a read or the writer thread; the connection belongs to its I/O
        // thread. An answer given at once is sent at once, without a round through the queue.
        boost::asio::dispatch(executor, [self, reply = std::move(reply), keepAlive, version]() mutable {
            self->Send(std::move(reply), keepAlive, version);
        });
    };
    AnswerFailures(reply, [&] {
        // The first taker ends the chain: operator paths, then files, then the game's handler.
        if (shared_.operatorPaths.Handle(method_, path_, reply)) return;
        if (servesFile) return reply(shared_.files->Serve(target));
        shared_.handler.Handle(call, reply);
    });
}

void HttpSession::Send(HttpReply reply, bool keepAlive, unsigned version) {
    state_ = State::answering;
    // Overrides the client's wish, so that OnWrite closes a draining connection.
    if (shared_.draining.load()) keepAlive = false;
    const auto latency = std::chrono::steady_clock::now() - requestStart_;
    shared_.metrics.Request(path_, reply.status, latency);
    if (shared_.accessLog) {
        shared_.accessLog->Write(client_, method_.empty() ? "-" : method_, path_, reply.status, reply.body.size(), latency);
    }
    // The response is a member because async_write needs it alive until its handler runs.
    response_ = {};
    response_.version(version);
    response_.result(reply.status);
    response_.set(http::field::server, "zorvik-server");
    response_.set(http::field::content_type, reply.contentType);
    for (const auto& [name, value] : reply.headers) response_.set(name, value);
    // Set even when this request has no allowed origin, since a cache must not reuse its reply for
    // another origin.
    if (shared_.cors && shared_.cors->Enabled()) response_.set(http::field::vary, "Origin");
    if (!allowOrigin_.empty()) response_.set(http::field::access_control_allow_origin, allowOrigin_);
    response_.keep_alive(keepAlive);
    if (headOnly_) {
        // States the length the GET body would have while the body stays empty.
        response_.content_length(reply.body.size());
    } else {
        response_.body() = std::move(reply.body);
        response_.prepare_payload();
    }
    // Bounds the write too: a client that stops reading is dropped after the idle timeout.
    stream_.expires_after(shared_.options.idleTimeout);
    http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](beast::error_code ec, size_t) {
        self->OnWrite(keepAlive, ec);
    });
}

void HttpSession::OnWrite(bool keepAlive, beast::error_code ec) {
    if (ec) return Close();
    if (!keepAlive) return Close();
    WaitForRequest(shared_.options.idleTimeout);
}

void HttpSession::Close() {
    beast::error_code ignored;
    // Ends only the sending side, so bytes already written still go out. The socket itself closes
    // when the last shared_ptr goes and stream_ is destroyed.
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
}

}  // namespace score_server
