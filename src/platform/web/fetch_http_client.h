#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/services/http_client.h"

namespace engine {

// HTTP in the browser on emscripten_fetch: the browser runs the transfer between frames and the reply
// is handed to the game inside poll(), as the desktop client does. Only http and https URLs are
// started. A request's own headers go with it (a POST is a form unless it names another type). Unfinished requests end with "Request cancelled" when the client is destroyed.
class FetchHttpClient final : public HttpClient {
public:
    explicit FetchHttpClient(HttpTimeouts timeouts = {});
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    std::shared_ptr<HttpRequest> post(const std::string& url, const FormFields& fields) override;
    std::shared_ptr<HttpRequest> send(std::shared_ptr<HttpRequest> request) override { return start(std::move(request)); }
    void poll() override;

    struct Transfer;

private:
    std::shared_ptr<HttpRequest> start(std::shared_ptr<HttpRequest> request);

    HttpTimeouts timeouts_;
    std::map<Transfer*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
