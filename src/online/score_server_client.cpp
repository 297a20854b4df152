#include "online/score_server_client.h"

#include <algorithm>

#include "online/request_wait.h"
#include "online/score_server_forms.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/services/device_facts.h"
#include "platform/services/http_client.h"
#include "state/modules.h"

namespace {

// Starts a form post, or gives none (logged) when the game runs without an HTTP client.
std::shared_ptr<engine::HttpRequest> StartPost(const std::string& link, const engine::FormFields& form) {
    engine::HttpClient* http = engine::services().http;
    if (!http) {
        engine::logLine("No HTTP client for " + link);
        return nullptr;
    }
    return http->post(link, form);
}

engine::Routine FetchRanking(std::string link, engine::FormFields form, ScoreServerClient::RowsHandler onRows) {
    std::shared_ptr<engine::HttpRequest> request = StartPost(link, form);
    std::vector<RankingRow> rows;
    if (request) {
        co_await WaitForRequest(request);
        if (request->error().empty())
            rows = ParseRankingRows(request->text());
        else
            engine::logLine("Ranking " + link + " failed: " + request->error());
    }
    if (onRows) onRows(std::move(rows));
}

}  // namespace

engine::Routine ScoreServerClient::PostScore(bool& statusPost) {
    engine::DeviceFacts* device = engine::services().device;
    std::string deviceId = device ? device->stableDeviceId() : "Null";
    if (deviceId == "Null") {
        statusPost = true;
        co_return;
    }
    // What this post carries: counts added while it is in flight stay for the next one.
    const int sentWin = Modules::winNow, sentLose = Modules::loseNow, sentFail = Modules::failNow;
    const std::string sentBatch = ScoreServerForms::CurrentPostBatch();
    std::shared_ptr<engine::HttpRequest> request = StartPost(Modules::linkPost, ScoreServerForms::PostScore(deviceId));
    if (!request) {
        statusPost = false;
        co_return;
    }
    co_await WaitForRequest(request);
    // A failed exchange is never accepted, whatever body an error page carried.
    if (request->error().empty() && request->text() == "Done") {
        statusPost = true;
        // The server has these counts under this batch; later ones go under a new id. A post that
        // overlapped (another page's) may have been accepted first: never go below zero.
        Modules::winNow = std::max(0, Modules::winNow - sentWin);
        Modules::loseNow = std::max(0, Modules::loseNow - sentLose);
        Modules::failNow = std::max(0, Modules::failNow - sentFail);
        if (Modules::postBatch == sentBatch) Modules::postBatch.clear();
    } else {
        statusPost = false;
        engine::logLine("Post score not accepted: " +
                        (request->error().empty() ? request->text() : request->error()));
    }
}

engine::Routine ScoreServerClient::GetScoreCountry(RowsHandler onRows) {
    return FetchRanking(Modules::linkGetCountry, ScoreServerForms::CountryRanking(), std::move(onRows));
}

engine::Routine ScoreServerClient::GetDataMultiplayer(RowsHandler onRows) {
    return FetchRanking(Modules::linkGetDataMultiplayer, ScoreServerForms::Ranking(), std::move(onRows));
}

engine::Routine ScoreServerClient::GetScoreWorld(RowsHandler onRows) {
    return FetchRanking(Modules::linkGet, ScoreServerForms::Ranking(), std::move(onRows));
}
