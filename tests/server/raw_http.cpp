/*
 * Speaks just enough HTTP/1.1 over one blocking loopback socket to send a request and take its
 * reply apart. Post writes the request and then calls ReadResponse, which pulls bytes through Fill
 * into buffer_ and cuts one response off the front. Bytes beyond that response stay in buffer_ for
 * the next call, so replies on a kept-alive connection are read in the order they arrive. A
 * connection that ends before the headers are complete gives status 0, not an exception.
 */
#include "raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace server_test {

RawHttp::RawHttp(unsigned short port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The destructor does not run when the constructor throws, so the failure path closes the
    // descriptor itself.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        throw std::runtime_error("cannot connect to the server");
    }
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // With a 20 second limit on each recv, a server that never answers makes Fill return false
    // instead of hanging the test.
    timeval timeout{20, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

RawHttp::~RawHttp() { ::close(fd_); }

void RawHttp::SendBytes(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the server may close early on a refused request; the reply tells
        sent += static_cast<size_t>(n);
    }
}

// Returns false on an orderly close, an error or a timeout alike, and leaves buffer_ as it was.
bool RawHttp::Fill() {
    char chunk[16384];
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<size_t>(n));
    return true;
}

HttpResponse RawHttp::ReadResponse() {
    HttpResponse response;
    size_t headerEnd;
    // The search starts at the front each time because the blank line that ends the headers can be
    // split between two reads.
    while ((headerEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
        if (!Fill()) return response;
    }
    std::string head = buffer_.substr(0, headerEnd);
    buffer_.erase(0, headerEnd + 4);
    size_t lineEnd = head.find("\r\n");
    std::string statusLine = head.substr(0, lineEnd);
    // In "HTTP/1.1 200 OK" the first space is at 8, so the three characters from 9 give 200.
    response.status = std::stoi(statusLine.substr(statusLine.find(' ') + 1, 3));
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        response.headers[name] = value;
        pos = end + 2;
    }
    // The body is measured by Content-Length alone; without that header it is taken as empty.
    size_t length = std::stoul(response.headers.count("content-length") ? response.headers["content-length"] : "0");
    while (buffer_.size() < length) {
        if (!Fill()) break;
    }
    // If the connection ended early, this is the shorter part that did arrive.
    response.body = buffer_.substr(0, length);
    buffer_.erase(0, length);
    return response;
}

HttpResponse RawHttp::Post(const std::string& path, const std::string& formBody) {
    SendBytes("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
              "Content-Length: " + std::to_string(formBody.size()) + "\r\n\r\n" + formBody);
    return ReadResponse();
}

std::string FormEncode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 from becoming negative table indexes: 0xC3 gives 12
    // and 3, hence "%C3".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

HttpResponse PostOnce(unsigned short port, const std::string& path, const std::string& formBody) {
    RawHttp connection(port);
    return connection.Post(path, formBody);
}

}  // namespace server_test
