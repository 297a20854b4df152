/*
 * Matches a request's origin against a configured list, ignoring case. The constructor lowers the
 * list once, and AllowedOrigin lowers the asked origin the same way before an exact comparison.
 * IsOrigin is a separate check of the format that neither of them calls.
 */
#include "cors_policy.h"

#include <algorithm>
#include <cctype>

namespace score_server {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

CorsPolicy::CorsPolicy(std::vector<std::string> origins) {
    for (const std::string& origin : origins) origins_.push_back(Lower(origin));
}

std::string CorsPolicy::AllowedOrigin(std::string_view origin) const {
    if (origin.empty()) return {};
    const std::string asked = Lower(origin);
    if (std::find(origins_.begin(), origins_.end(), asked) == origins_.end()) return {};
    // Browsers compare the answer with their own origin exactly, so the request's spelling goes
    // back, not the lowered one.
    return std::string(origin);
}

bool CorsPolicy::IsOrigin(std::string_view text) {
    size_t scheme = text.find("://");
    if (scheme == std::string_view::npos) return false;
    std::string schemeName = Lower(text.substr(0, scheme));
    if (schemeName != "http" && schemeName != "https") return false;
    std::string_view host = text.substr(scheme + 3);
    if (host.empty()) return false;
    // A slash is not in the set, so a path or trailing slash fails. The colon admits a port, the
    // brackets an IPv6 host.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

}  // namespace score_server
