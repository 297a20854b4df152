/*
 * Holds one exchange's request and reply; complete() stores the outcome and marks it done, and the
 * picture is decoded only when asked for.
 */
#include "platform/services/http_request.h"

#include "platform/services/http_client.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpClient::send(std::shared_ptr<HttpRequest> request) {
    request->complete(0, {}, "This HTTP client cannot send request headers");
    return request;
}

HttpRequest::HttpRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), body_(std::move(body)) {}

std::span<const std::uint8_t> HttpRequest::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(reply_.data()), reply_.size()};
}

const Image& HttpRequest::image() const {
    // A reply that is not a picture is cached as an empty image, so decoding is not tried again.
    if (!image_) image_ = decodeImage(bytes());
    return *image_;
}

void HttpRequest::complete(long statusCode, std::string reply, std::string transportError) {
    statusCode_ = statusCode;
    reply_ = std::move(reply);
    if (!transportError.empty())
        error_ = std::move(transportError);
    else if (statusCode >= 400)
        error_ = "HTTP " + std::to_string(statusCode);
    // A picture decoded from an earlier reply would no longer match reply_.
    image_.reset();
    done_ = true;
}

}  // namespace engine
