/*
 * Runs HTTP requests side by side on one libcurl multi handle without blocking the caller.
 * Starting a request configures an easy handle and stores its Transfer in transfers_, keyed by
 * that handle. Each poll() lets libcurl advance the transfers, then finishDone() takes out the
 * ended ones, frees their handles and completes their requests. Destroying the client completes
 * whatever is left as cancelled.
 */
#include "platform/services/curl_http_client.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/log.h"
#include "platform/services/form_encoding.h"

namespace engine {

// libcurl holds raw pointers to received, errorDetail and the header list, so a Transfer must stay
// at one address until its easy handle is cleaned up. The map therefore owns it through a
// unique_ptr.
struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::string received;
    curl_slist* headers = nullptr;
    char errorDetail[CURL_ERROR_SIZE] = {};
};

namespace {

// Returning any other number than the bytes offered would make libcurl abort the transfer.
size_t appendReceived(char* data, size_t size, size_t count, void* context) {
    static_cast<std::string*>(context)->append(data, size * count);
    return size * count;
}

// Global setup belongs to the process, so several clients share this one call.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* multiOf(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

CurlHttpClient::CurlHttpClient(HttpTimeouts timeouts) : timeouts_(timeouts) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) logLine("HTTP client could not start (curl_multi_init failed)");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, transfer] : transfers_) {
        // An easy handle has to leave the multi handle before it is cleaned up, and the multi
        // handle goes last.
        curl_multi_remove_handle(multiOf(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        curl_slist_free_all(transfer->headers);
        transfer->request->complete(0, {}, "Request cancelled");
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multiOf(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const std::string& url) {
    return start(std::make_shared<HttpRequest>("GET", url));
}

std::shared_ptr<HttpRequest> CurlHttpClient::post(const std::string& url, const FormFields& fields) {
    return start(std::make_shared<HttpRequest>("POST", url, encodeForm(fields)));
}

std::shared_ptr<HttpRequest> CurlHttpClient::start(std::shared_ptr<HttpRequest> request) {
    // Without a multi handle nothing could drive the transfer, so the request is completed with an
    // error before it is returned. Callers can therefore receive a request that has already ended.
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        request->complete(0, {}, curl_easy_strerror(CURLE_FAILED_INIT));
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendReceived);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorDetail);
    for (const auto& [name, value] : request->headers())
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    // libcurl does not copy this list, so it is freed only after the easy handle.
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (request->method() == "POST") {
        // COPYPOSTFIELDS sends the body with the form content type and keeps its own copy.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request->body().size()));
        // The size must be set before this call, which copies that many bytes; a body containing a
        // zero byte is thus sent whole.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->body().c_str());
    }
    if (curl_multi_add_handle(multiOf(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        request->complete(0, {}, curl_easy_strerror(CURLE_FAILED_INIT));
        return request;
    }
    transfers_[easy] = std::move(transfer);
    return request;
}

void CurlHttpClient::poll() {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);
    finishDone();
}

void CurlHttpClient::finishDone() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copy the result now: the message is no longer valid once the handle is removed from the
        // multi handle.
        CURLcode result = message->data.result;
        auto found = transfers_.find(easy);
        if (found == transfers_.end()) continue;
        // The transfer leaves the map before its request completes, so a new request started at
        // that point cannot disturb it.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers_.erase(found);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multiOf(multi_), easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        // An HTTP error such as 404 also arrives here as CURLE_OK with its status; the other
        // branch is for transfers that failed, such as a timeout.
        if (result == CURLE_OK) {
            transfer->request->complete(status, std::move(transfer->received), {});
        } else {
            // The query may carry an access key: leave it out of the log.
            const std::string& url = transfer->request->url();
            logLine("HTTP " + transfer->request->method() + " " + url.substr(0, url.find('?')) +
                    " failed: " + transfer->errorDetail);
            // The status is 0 if no reply came, but can be set when the connection broke midway;
            // the partial body is dropped.
            transfer->request->complete(status, {}, curl_easy_strerror(result));
        }
    }
}

}  // namespace engine
