/*
 * Answers the operators' two paths and leaves other paths to the caller. Metrics are rendered
 * during the call itself, while health hands the read pool a job that pings the store and replies
 * from there.
 */
#include "operator_paths.h"

namespace score_server {

OperatorPaths::OperatorPaths(StoreReadPool& reads, ServerMetrics& metrics,
                             std::function<ServerMetrics::Gauges()> gauges, std::string storeFingerprint)
    : reads_(reads), metrics_(metrics), gauges_(std::move(gauges)), fingerprint_(std::move(storeFingerprint)) {}

bool OperatorPaths::Handle(std::string_view method, std::string_view path, const RequestHandler::Reply& reply) {
    if (path != "/health" && path != "/metrics") return false;
    if (method != "GET") {
        reply({405, "use GET"});
        return true;
    }
    if (path == "/metrics") {
        reply({200, metrics_.Render(gauges_()), "text/plain; version=0.0.4"});
        return true;
    }
    // The job captures copies of the fingerprint and the reply instead of this object.
    const std::string store = fingerprint_;
    auto answer = [reply, store](unsigned status, const char* text) {
        HttpReply out{status, text};
        out.headers.emplace_back(std::string(kStoreHeader), store);
        reply(std::move(out));
    };
    bool queued = reads_.Submit([answer](ScoreReader* reader) {
        // Without a reader there is nothing to ping, but the client still needs an answer.
        if (!reader) return answer(503, "store too slow");
        try {
            reader->Ping();
            answer(200, "ok");
        } catch (const std::exception&) {
            answer(503, "store unreachable");
        }
    });
    // The job took a copy of answer, so it is still usable here.
    if (!queued) answer(503, "busy");
    return true;
}

}  // namespace score_server
