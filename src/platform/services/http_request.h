#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/image_codec.h"

namespace engine {

// One HTTP exchange, shared between the client that runs it and the game that polls it.
// Once done: error() is "" on success, otherwise a text such as "Couldn't connect to server" or
// "HTTP 404" (for an error status the reply body stays readable).
class HttpRequest {
public:
    HttpRequest(std::string method, std::string url, std::string body = {});

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    const std::string& body() const { return body_; }
    // Extra request headers, set before the request is sent.
    const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }
    void setHeader(std::string name, std::string value) { headers_.emplace_back(std::move(name), std::move(value)); }

    bool isDone() const { return done_; }
    const std::string& error() const { return error_; }
    const std::string& text() const { return reply_; }
    std::span<const std::uint8_t> bytes() const;
    // 0 when no reply arrived.
    long statusCode() const { return statusCode_; }
    // The reply decoded as a picture (RGBA8); empty when it is not one. Decoded on first use.
    const Image& image() const;

    // For clients: the exchange ended. A transport error wins over the status.
    void complete(long statusCode, std::string reply, std::string transportError);

private:
    std::string method_;
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    bool done_ = false;
    long statusCode_ = 0;
    std::string reply_;
    std::string error_;
    mutable std::optional<Image> image_;
};

}  // namespace engine
