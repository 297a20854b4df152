#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "request_handler.h"
#include "server_metrics.h"
#include "store_read_pool.h"

namespace score_server {

// The paths for the people who run the server rather than for the game: GET /health answers 200
// while the store answers a read (503 when not) and names the store in the header
// "X-Zorvik-Store"; GET /metrics answers the Prometheus text format.
class OperatorPaths {
public:
    static constexpr std::string_view kStoreHeader = "X-Zorvik-Store";

    OperatorPaths(StoreReadPool& reads, ServerMetrics& metrics, std::function<ServerMetrics::Gauges()> gauges,
                  std::string storeFingerprint);

    // True when `path` is one of these paths; the answer then goes through `reply`.
    bool Handle(std::string_view method, std::string_view path, const RequestHandler::Reply& reply);
    const std::string& storeFingerprint() const { return fingerprint_; }

private:
    StoreReadPool& reads_;
    ServerMetrics& metrics_;
    std::function<ServerMetrics::Gauges()> gauges_;
    std::string fingerprint_;
};

}  // namespace score_server
