/*
 * Works out the client address behind a proxy, from a forwarding header or a PROXY line. Both
 * parsers pass addresses through NormalAddress, so equal addresses get equal text, which the plain
 * string comparison in Trusts relies on. Neither parser calls Trusts, so the caller has to check
 * the peer itself.
 */
#include "client_address.h"

#include <boost/asio/ip/address.hpp>

namespace score_server {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> NormalAddress(std::string_view text) {
    boost::system::error_code ec;
    auto address = boost::asio::ip::make_address(std::string(text), ec);
    if (ec) return std::nullopt;
    // A dual-stack socket reports an IPv4 peer as a mapped IPv6 address; turning it back into IPv4
    // lets it match the same address written the usual way.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

bool ProxyTrust::Trusts(const std::string& peer) const {
    for (const std::string& proxy : proxies) {
        if (proxy == peer) return true;
    }
    return false;
}

std::optional<std::string> ForwardedClient(std::string_view header) {
    size_t comma = header.rfind(',');
    // An empty last entry, as after a trailing comma, gives nothing; the search does not fall back
    // to an earlier one.
    std::string_view last = Trim(comma == std::string_view::npos ? header : header.substr(comma + 1));
    return NormalAddress(last);
}

bool ParseProxyLine(std::string_view line, std::string* client) {
    constexpr std::string_view kPrefix = "PROXY ";
    // The line comes without its CRLF, so 2 is added back: 105 characters is the longest accepted.
    if (!line.starts_with(kPrefix) || line.size() + 2 > kMaxProxyLine) return false;
    line.remove_prefix(kPrefix.size());
    if (line == "UNKNOWN" || line.starts_with("UNKNOWN ")) return true;
    std::vector<std::string_view> parts;
    while (!line.empty()) {
        size_t space = line.find(' ');
        parts.push_back(line.substr(0, space));
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    }
    if (parts.size() != 5 || (parts[0] != "TCP4" && parts[0] != "TCP6")) return false;
    // The destination is checked but not used. The client is written only after the ports pass
    // too, so a false result leaves it untouched.
    std::optional<std::string> source = NormalAddress(parts[1]);
    if (!source || !NormalAddress(parts[2])) return false;
    for (std::string_view port : {parts[3], parts[4]}) {
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
    }
    *client = *source;
    return true;
}

}  // namespace score_server
