#pragma once
#include <chrono>
#include <string>

namespace score_server {

// Who already serves a port, asked before binding it: SO_REUSEPORT would let a second server
// bind beside the first and the kernel would then split the players between two stores.
struct PortOccupant {
    enum class Kind { none, scoreServer, other } kind = Kind::none;
    std::string storeFingerprint;  // for a score server: the store it serves
};

PortOccupant ProbePort(const std::string& host, unsigned short port, std::chrono::milliseconds timeout);

}  // namespace score_server
