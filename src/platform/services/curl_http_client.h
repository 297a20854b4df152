#pragma once
#include <map>
#include <memory>

#include "platform/services/http_client.h"

namespace engine {

// The real client on libcurl's multi interface: transfers advance only inside poll(), which
// never waits. Only http and https are spoken, redirects included, so an address taken from a
// reply cannot make the game read local files. Unfinished requests end with "Request cancelled"
// when the client is destroyed.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpTimeouts timeouts = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    std::shared_ptr<HttpRequest> post(const std::string& url, const FormFields& fields) override;
    std::shared_ptr<HttpRequest> send(std::shared_ptr<HttpRequest> request) override { return start(std::move(request)); }
    void poll() override;

    // Applies to requests started afterwards.
    void setTimeouts(HttpTimeouts timeouts) { timeouts_ = timeouts; }
    size_t activeCount() const { return transfers_.size(); }

private:
    struct Transfer;
    std::shared_ptr<HttpRequest> start(std::shared_ptr<HttpRequest> request);
    void finishDone();

    HttpTimeouts timeouts_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
