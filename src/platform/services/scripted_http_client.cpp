/*
 * Answers HTTP requests from rules set in advance, without a network. Each request is recorded and
 * queued when it is made or sent, and waits until poll() matches it against the rules and
 * completes it. Rules are not used up, so one can answer many requests.
 */
#include "platform/services/scripted_http_client.h"

#include "platform/services/form_encoding.h"

namespace engine {

void ScriptedHttpClient::replyTo(const std::string& url, ScriptedReply reply) {
    // Compares the whole URL and ignores the method, so a GET and a POST to it get the same reply.
    replyWhen([url](const RecordedRequest& request) { return request.url == url; }, std::move(reply));
}

void ScriptedHttpClient::replyWhen(Matcher matcher, ScriptedReply reply) {
    rules_.push_back({std::move(matcher), std::move(reply)});
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::get(const std::string& url) {
    return record({"GET", url, {}}, {});
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::post(const std::string& url,
                                                      const FormFields& fields) {
    return record({"POST", url, fields}, encodeForm(fields));
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::send(std::shared_ptr<HttpRequest> request) {
    // The form fields stay empty here; a matcher has to look at the body instead.
    RecordedRequest recorded{request->method(), request->url(), {}, request->headers(), request->body()};
    requests_.push_back(recorded);
    pending_.push_back({std::move(recorded), request});
    return request;
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::record(RecordedRequest recorded, std::string body) {
    // Copied before the move below, so both the record and the request hold the body.
    recorded.body = body;
    auto request = std::make_shared<HttpRequest>(recorded.method, recorded.url, std::move(body));
    requests_.push_back(recorded);
    pending_.push_back({std::move(recorded), request});
    return request;
}

void ScriptedHttpClient::poll() {
    // Only requests made before this poll complete in it.
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    for (Pending& item : due) {
        const Rule* match = nullptr;
        // Newest rule first, so a reply added later overrides an earlier one that matches too.
        for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule)
            if (rule->matcher(item.recorded)) {
                match = &*rule;
                break;
            }
        if (match)
            item.request->complete(match->reply.status, match->reply.body, match->reply.error);
        else
            item.request->complete(0, {}, "No scripted reply for " + item.recorded.method + " " +
                                              item.recorded.url);
    }
}

}  // namespace engine
