/*
 * Finds out who serves a port by connecting to it and asking for /health. ConnectLocal supplies
 * the socket, and ProbePort reads the head of the response and looks for the store header. With
 * the header the occupant is a score server and the value is its fingerprint; a connection without
 * it counts as some other program, and no connection as none.
 */
#include "port_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "operator_paths.h"

namespace score_server {
namespace {

// A socket connected to the port on this machine, or -1 when nothing listens there.
int ConnectLocal(const std::string& host, unsigned short port, std::chrono::milliseconds timeout) {
    sockaddr_storage address{};
    socklen_t length = 0;
    in6_addr v6{};
    in_addr v4{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&address);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(port);
        // The unspecified address is for binding, not a destination, so loopback stands in for it.
        a->sin6_addr = IN6_IS_ADDR_UNSPECIFIED(&v6) ? in6addr_loopback : v6;
        length = sizeof *a;
    } else if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        auto* a = reinterpret_cast<sockaddr_in*>(&address);
        a->sin_family = AF_INET;
        a->sin_port = htons(port);
        a->sin_addr.s_addr = v4.s_addr == htonl(INADDR_ANY) ? htonl(INADDR_LOOPBACK) : v4.s_addr;
        length = sizeof *a;
    } else {
        return -1;  // a host name: binding it fails on its own if it is not ours
    }
    int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Splits milliseconds into seconds and microseconds: 1500 becomes 1 and 500000. Set before
    // connecting, because on Linux the send timeout limits connect as well.
    timeval tv{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

PortOccupant ProbePort(const std::string& host, unsigned short port, std::chrono::milliseconds timeout) {
    PortOccupant occupant;
    // Port 0 asks the kernel to pick a free port, so there is nobody to probe.
    if (port == 0) return occupant;
    int fd = ConnectLocal(host, port, timeout);
    if (fd < 0) return occupant;
    // Something accepted the connection, so a failed send, a timeout or an unrelated answer leaves
    // this kind in place.
    occupant.kind = PortOccupant::Kind::other;
    const std::string request = "GET /health HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    std::string response;
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char chunk[1024];
        ssize_t n;
        while (response.size() < 16384 && (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0) {
            response.append(chunk, static_cast<size_t>(n));
            // Searches all that has arrived, since the blank line may be split between two chunks.
            if (response.find("\r\n\r\n") != std::string::npos) break;
        }
    }
    ::close(fd);
    const std::string head = response.substr(0, response.find("\r\n\r\n"));
    // The leading line break ties the match to the start of a header line.
    const std::string wanted = "\r\n" + Lower(std::string(OperatorPaths::kStoreHeader)) + ":";
    // Header names ignore case. Lowering keeps the length, so the position also holds in head,
    // where the value has its own case.
    size_t at = Lower(head).find(wanted);
    if (at == std::string::npos) return occupant;
    size_t start = at + wanted.size();
    size_t end = head.find("\r\n", start);
    std::string value = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    value.erase(0, value.find_first_not_of(' '));
    // For a value that was all spaces, npos + 1 wraps to 0 and the string stays empty.
    value.erase(value.find_last_not_of(' ') + 1);
    occupant.kind = PortOccupant::Kind::scoreServer;
    occupant.storeFingerprint = value;
    return occupant;
}

}  // namespace score_server
