/*
 * Binds sockets to loopback ports chosen by the kernel and serves small HTTP exchanges from a
 * background thread. The constructor listens before it starts the thread, so the port is known by
 * the time a caller can ask for a URL. The loop polls for a connection and passes it to answer(),
 * which reads a request, calls the handler, records the request and writes the reply. The record
 * is shared with callers under a mutex, and an atomic flag ends the loop. The listening helper
 * also backs closedLocalPort() and SilentListener.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace {

int listenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so test runs side by side don't collide;
    // getsockname below reads back the number it chose.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = listenOnLoopback(port_);
    thread_ = std::thread([this] { serve(); });
}

// The flag has to be set before the join, since the loop ends only when it sees it. The listener
// is closed last, so the thread never polls a descriptor that is already gone.
LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void LocalHttpServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle loop takes to notice the stop flag; a blocking
        // accept would keep the destructor waiting for a client that may never come.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // A client that sends nothing for two seconds makes recv fail, and answer() then returns
        // without a reply instead of holding up the single thread.
        timeval limit{2, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        answer(connection);
        ::close(connection);
    }
}

void LocalHttpServer::answer(int connection) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    // The headers may arrive over several reads, so the search runs again on all the data gathered
    // so far. Bytes past the blank line are the start of the body.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        data.append(buffer, static_cast<size_t>(got));
    }
    Request request;
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t firstSpace = requestLine.find(' ');
    size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from
    // position 4.
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
        size_t end = head.find("\r\n", at);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(at, end - at);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            size_t valueStart = line.find_first_not_of(' ', colon + 1);
            request.headers[lower(line.substr(0, colon))] =
                valueStart == std::string::npos ? "" : line.substr(valueStart);
        }
        at = end + 2;
    }
    size_t contentLength = 0;
    if (auto found = request.headers.find("content-length"); found != request.headers.end())
        contentLength = std::stoul(found->second);
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < contentLength) {
        ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.body.append(buffer, static_cast<size_t>(got));
    }
    Response response = handler_(request);
    {
        // Recording comes before the reply is sent, so a test that has its reply will find the
        // request in received(). The handler has already run without the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(request);
    }
    std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) +
                        "\r\nContent-Type: " + response.contentType +
                        "\r\nContent-Length: " + std::to_string(response.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + response.body;
    size_t sent = 0;
    while (sent < reply.size()) {
        // send may take just part of the reply, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error instead of a SIGPIPE that would end the test process.
        ssize_t wrote = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return;
        sent += static_cast<size_t>(wrote);
    }
}

int closedLocalPort() {
    int port = 0;
    int fd = listenOnLoopback(port);
    ::close(fd);
    return port;
}

// Nothing calls accept on this socket: the kernel completes the connection into the listen queue,
// and the client then waits for an answer.
SilentListener::SilentListener() { socket_ = listenOnLoopback(port_); }
SilentListener::~SilentListener() { ::close(socket_); }
std::string SilentListener::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow"; }
