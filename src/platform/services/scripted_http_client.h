#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/http_client.h"

namespace engine {

struct ScriptedReply {
    ScriptedReply(long status = 200, std::string body = {}, std::string error = {})
        : status(status), body(std::move(body)), error(std::move(error)) {}

    long status = 200;
    std::string body;
    std::string error;  // a transport error such as "Couldn't connect to server"
};

struct RecordedRequest {
    std::string method;
    std::string url;
    FormFields fields;  // empty for GET and for requests made by the caller
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// A client for tests: replies come from rules the test registers, every request is recorded,
// and requests complete on the next poll() as real ones would (never inside get/post). The
// newest matching rule wins; a request no rule matches fails with "No scripted reply".
class ScriptedHttpClient final : public HttpClient {
public:
    using Matcher = std::function<bool(const RecordedRequest&)>;

    void replyTo(const std::string& url, ScriptedReply reply);
    void replyWhen(Matcher matcher, ScriptedReply reply);

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    std::shared_ptr<HttpRequest> post(const std::string& url, const FormFields& fields) override;
    std::shared_ptr<HttpRequest> send(std::shared_ptr<HttpRequest> request) override;
    void poll() override;

    const std::vector<RecordedRequest>& requests() const { return requests_; }
    size_t pendingCount() const { return pending_.size(); }

private:
    struct Rule {
        Matcher matcher;
        ScriptedReply reply;
    };
    struct Pending {
        RecordedRequest recorded;
        std::shared_ptr<HttpRequest> request;
    };
    std::shared_ptr<HttpRequest> record(RecordedRequest recorded, std::string body);

    std::vector<Rule> rules_;
    std::vector<RecordedRequest> requests_;
    std::vector<Pending> pending_;
};

}  // namespace engine
