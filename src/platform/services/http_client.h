#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/http_request.h"

namespace engine {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpTimeouts {
    std::chrono::milliseconds connect{10000};
    std::chrono::milliseconds total{30000};
};

// Asynchronous HTTP driven by the frame loop: start requests, call poll() once a frame, read
// each request once isDone(). Nothing blocks and no thread is started.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::shared_ptr<HttpRequest> get(const std::string& url) = 0;
    // An application/x-www-form-urlencoded POST.
    virtual std::shared_ptr<HttpRequest> post(const std::string& url, const FormFields& fields) = 0;
    // Starts a request made by the caller, with its method, body and extra headers (an access
    // token, say). A client that cannot send headers fails the request rather than drop them.
    virtual std::shared_ptr<HttpRequest> send(std::shared_ptr<HttpRequest> request);
    virtual void poll() = 0;
};

}  // namespace engine
