// The score server's request handling end to end, on a real SQLite store in a temp folder:
// every call gets exactly one known reply, ranking replies keep their row format, and an
// accepted post is stored.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "best_score_cache.h"
#include "clock.h"
#include "form_fields.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "goal_catalogue.h"
#include "id_hasher.h"
#include "input_rules.h"
#include "post_writer.h"
#include "ranking_cache.h"
#include "rank_index.h"
#include "rate_limiter.h"
#include "request_handler.h"
#include "server_metrics.h"
#include "store_read_pool.h"
#include "sqlite_score_store.h"

namespace {

using namespace score_server;

// Replies may come from the writer thread; this counts them and keeps the first.
struct ReplyBox {
    std::mutex mutex;
    std::condition_variable arrived;
    int count = 0;
    HttpReply reply;
};

struct Server {
    std::filesystem::path dir;
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 23}};
    std::unique_ptr<SqliteScoreStore> store;
    std::unique_ptr<ScoreReader> reader;
    IdHasher hasher{std::string(32, 'k')};
    RankingCache cache{true};
    BestScoreCache bests;
    std::unique_ptr<PostWriter> writer;
    GoalCatalogue goals{clock};
    RateLimiter limiter{0, 0};  // off: the fuzzer sends from one address far faster than any player
    ServerMetrics metrics;
    RankIndex ranks;
    std::unique_ptr<StoreReadPool> reads;
    std::unique_ptr<RequestHandler> handler;
};

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-fuzz-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    return pattern;
}

// Built once and never torn down: the writer thread may still be finishing a commit at exit.
Server& TheServer() {
    static Server* server = [] {
        auto* s = new Server;
        s->dir = MakeTempDir();
        s->store = std::make_unique<SqliteScoreStore>(s->dir / "scores.db");
        s->reader = s->store->OpenReader();
        s->writer = std::make_unique<PostWriter>(*s->store, s->cache, s->bests, PostWriter::kDefaultQueue,
                                                 std::chrono::seconds(10), &s->ranks);
        s->reads = std::make_unique<StoreReadPool>(*s->store, 1);
        s->handler = std::make_unique<RequestHandler>(s->hasher, s->cache, s->bests, *s->writer, s->goals,
                                                      s->limiter, *s->reads, s->metrics, s->ranks);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(server->dir, ignored);
        });
        return s;
    }();
    return *server;
}

bool IsKnownStatus(unsigned status) {
    for (unsigned known : {200u, 400u, 404u, 405u, 415u, 429u, 503u})
        if (status == known) return true;
    return false;
}

// "null", or lines of "name;avatar;figure" with a decimal figure (race figures may be negative).
void CheckRankingBody(const std::string& body) {
    if (body == "null") return;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string_view line(body.data() + start, end - start);
        size_t first = line.find(';');
        size_t second = first == std::string_view::npos ? first : line.find(';', first + 1);
        FUZZ_CHECK(second != std::string_view::npos && line.find(';', second + 1) == std::string_view::npos);
        std::string_view figure = line.substr(second + 1);
        if (!figure.empty() && figure[0] == '-') figure.remove_prefix(1);
        FUZZ_CHECK(!figure.empty() && figure.find_first_not_of("0123456789") == std::string_view::npos);
        start = end + 1;
    }
}

// After "Done" the stored best is at least the posted score.
void CheckPostStored(Server& server, std::string_view body) {
    std::string error;
    std::optional<FormFields> form = FormFields::Parse(body, &error);
    FUZZ_CHECK(form.has_value());
    std::optional<int64_t> score = ParseScore(*form->Find("score"));
    FUZZ_CHECK(score.has_value());
    std::optional<PlayerRow> stored = server.reader->StoredBest(server.hasher.Hash(*form->Find("idUser")));
    FUZZ_CHECK(stored && stored->score >= *score);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Server& server = TheServer();
    // A reply that comes twice comes late: look at the previous call's box again.
    static std::shared_ptr<ReplyBox> previous;
    if (previous) {
        std::lock_guard lock(previous->mutex);
        FUZZ_CHECK(previous->count == 1);
    }
    // method NUL target NUL content type NUL body; missing parts take the game's usual values.
    std::string_view rest = FuzzText(data, size);
    std::string_view parts[3] = {"POST", "/GetScoreKV.php", "application/x-www-form-urlencoded"};
    for (std::string_view& part : parts) {
        size_t nul = rest.find('\0');
        if (nul == std::string_view::npos) break;
        part = rest.substr(0, nul);
        rest = rest.substr(nul + 1);
    }
    HttpCall call{parts[0], parts[1], parts[2], rest, "203.0.113.7", {}};

    auto box = std::make_shared<ReplyBox>();
    previous = box;
    server.handler->Handle(call, [box](HttpReply reply) {
        std::lock_guard lock(box->mutex);
        if (++box->count == 1) box->reply = std::move(reply);
        box->arrived.notify_all();
    });
    std::unique_lock lock(box->mutex);
    FUZZ_CHECK(box->arrived.wait_for(lock, std::chrono::seconds(20), [&] { return box->count > 0; }));
    FUZZ_CHECK(box->count == 1);
    const HttpReply& reply = box->reply;
    FUZZ_CHECK(IsKnownStatus(reply.status));
    FUZZ_CHECK(!reply.body.empty());
    if (reply.status != 200) return 0;

    std::string_view path = call.target.substr(0, call.target.find('?'));
    if (path == "/PostScoreKV.php") {
        FUZZ_CHECK(reply.body == "Done");
        lock.unlock();
        CheckPostStored(server, call.body);
    } else if (path == "/GetScoreKV.php" || path == "/GetScoreCountryKV.php" || path == "/GetDataMultiplayerKV.php") {
        CheckRankingBody(reply.body);
    }
    return 0;
}
