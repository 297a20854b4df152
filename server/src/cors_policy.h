#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace score_server {

// Which web pages on other origins may read the server's answers. Empty (the default) allows none:
// browsers then keep replies from pages the server did not serve.
class CorsPolicy {
public:
    CorsPolicy() = default;
    explicit CorsPolicy(std::vector<std::string> origins);

    // The value for Access-Control-Allow-Origin when `origin` (the request's Origin header) is
    // allowed; empty otherwise.
    std::string AllowedOrigin(std::string_view origin) const;
    bool Enabled() const { return !origins_.empty(); }

    // True for an origin as browsers send it: scheme://host[:port], no path, no trailing slash.
    static bool IsOrigin(std::string_view text);

private:
    std::vector<std::string> origins_;  // lower case
};

}  // namespace score_server
