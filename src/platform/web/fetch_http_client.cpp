/*
 * Runs each request as a Transfer that the client owns from start() until poll() or the destructor
 * ends it. The browser's callback copies the outcome into the Transfer and marks it finished;
 * poll() then completes the request and erases the record. Requests refused in start() are
 * completed at once and never enter the map.
 */
#include "platform/web/fetch_http_client.h"

#include <emscripten/fetch.h>

#include <cstring>

#include "platform/services/form_encoding.h"
#include "platform/services/request_header_list.h"

namespace engine {

// The browser keeps the address of this record as userData, so it lives on the heap and must stay
// in place until its fetch is closed.
struct FetchHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    emscripten_fetch_t* fetch = nullptr;
    bool finished = false;
    long status = 0;
    std::string reply;
    std::string error;
    // The name/value list the browser reads when the fetch starts, ending in null.
    std::vector<std::string> headerText;
    // Points into headerText, which must not change once this is filled.
    std::vector<const char*> headers;
};

namespace {

// Searching backwards from position 0 can match only at the very start, so an address inside a
// query string does not count.
bool isWebUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Called by the browser between frames: only note the outcome; the game sees it in poll().
void onFinished(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<FetchHttpClient::Transfer*>(fetch->userData);
    transfer->status = fetch->status;
    // Copied because the fetch owns its buffer and poll() closes the fetch before handing over the
    // reply.
    if (fetch->data && fetch->numBytes > 0) transfer->reply.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    // A status of 0 means no reply came: refused, unreachable, timed out or blocked across origins.
    if (fetch->status == 0) transfer->error = "Couldn't connect to server";
    transfer->finished = true;
}

}  // namespace

FetchHttpClient::FetchHttpClient(HttpTimeouts timeouts) : timeouts_(timeouts) {}

FetchHttpClient::~FetchHttpClient() {
    for (auto& [key, transfer] : transfers_) {
        if (transfer->fetch) emscripten_fetch_close(transfer->fetch);
        // Callers may still hold the request, so it is completed rather than left waiting for a
        // poll() that will not come.
        if (!transfer->request->isDone()) transfer->request->complete(0, {}, "Request cancelled");
    }
}

std::shared_ptr<HttpRequest> FetchHttpClient::get(const std::string& url) {
    return start(std::make_shared<HttpRequest>("GET", url));
}

std::shared_ptr<HttpRequest> FetchHttpClient::post(const std::string& url, const FormFields& fields) {
    return start(std::make_shared<HttpRequest>("POST", url, encodeForm(fields)));
}

std::shared_ptr<HttpRequest> FetchHttpClient::start(std::shared_ptr<HttpRequest> request) {
    if (!isWebUrl(request->url())) {
        request->complete(0, {}, "Unsupported protocol");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The init call zeroed the struct, so leaving out the last byte keeps the name terminated.
    std::strncpy(attr.requestMethod, request->method().c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(timeouts_.total.count());
    attr.onsuccess = onFinished;
    attr.onerror = onFinished;
    attr.userData = transfer.get();
    // The browser throws on a header it cannot send; such a request fails here instead.
    std::optional<std::vector<std::string>> headers = requestHeaderList(*request);
    if (!headers) {
        request->complete(0, {}, "Bad request header");
        return request;
    }
    transfer->headerText = std::move(*headers);
    if (request->method() == "POST") {
        // The body is passed by pointer; the request held in the Transfer keeps it alive during
        // the upload.
        attr.requestData = request->body().data();
        attr.requestDataSize = request->body().size();
    }
    for (const std::string& text : transfer->headerText) transfer->headers.push_back(text.c_str());
    transfer->headers.push_back(nullptr);
    attr.requestHeaders = transfer->headers.data();
    Transfer* key = transfer.get();
    // The map takes ownership before the fetch starts, so the record is in place whenever the
    // callback runs. The raw key stays usable after the move because the object itself does not
    // move.
    transfers_.emplace(key, std::move(transfer));
    key->fetch = emscripten_fetch(&attr, request->url().c_str());
    return request;
}

void FetchHttpClient::poll() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        Transfer& t = *it->second;
        if (!t.finished) {
            ++it;
            continue;
        }
        emscripten_fetch_close(t.fetch);
        t.fetch = nullptr;
        // Completing may lead the game to start another request; inserting into a std::map leaves
        // this iterator valid.
        t.request->complete(t.status, std::move(t.reply), std::move(t.error));
        it = transfers_.erase(it);
    }
}

}  // namespace engine
