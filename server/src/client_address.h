#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace score_server {

// Which peers may say who the client really is: the operator's own proxies, named by address.
// A header or PROXY line from anyone else is not believed, so a client cannot pick the address
// its rate limit is counted on.
struct ProxyTrust {
    std::vector<std::string> proxies;  // addresses in their normal text form
    bool proxyProtocol = false;        // trusted proxies open each connection with a PROXY v1 line

    bool Trusts(const std::string& peer) const;
};

// The normal text form of an IP address, or nothing when `text` is not one.
std::optional<std::string> NormalAddress(std::string_view text);

// The client named by the X-Forwarded-For header of a trusted proxy: its last entry, the one that
// proxy appended (earlier entries came from the client and prove nothing).
std::optional<std::string> ForwardedClient(std::string_view header);

// A PROXY protocol v1 line without its CRLF. `client` is set to the source address for TCP4 and
// TCP6, left alone for UNKNOWN; false when the line is malformed.
bool ParseProxyLine(std::string_view line, std::string* client);
inline constexpr size_t kMaxProxyLine = 107;  // the protocol's limit, CRLF included

}  // namespace score_server
