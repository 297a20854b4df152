/*
 * Answers the game's HTTP calls. Handle picks a route from the path, applies the rate limit and
 * the form checks, and passes the parsed form on. Missions, challenges and a player's own rank are
 * answered at once from memory, whereas posts and rankings may reply later, from a read pool or
 * the writer, and so carry the reply callback with them. The caches are asked before the store,
 * and store reads feed them in turn.
 */
#include "request_handler.h"

#include <cctype>
#include <iterator>

#include "form_fields.h"
#include "input_rules.h"
#include "social/social_service.h"

namespace score_server {
namespace {

constexpr std::string_view kScoreTable = "useKorvane";
constexpr std::string_view kMissionTable = "MissionsZelo";
constexpr std::string_view kChallengeTable = "ChallengeZelo";

HttpReply BadRequest(std::string why) { return {400, std::move(why)}; }

// A missing type is accepted. Otherwise the name must match in any letter case and be followed by
// nothing, a semicolon or a space, so parameters such as a charset pass but a longer type name
// does not.
bool IsFormType(std::string_view type) {
    if (type.empty()) return true;
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    if (type.size() < kForm.size()) return false;
    for (size_t i = 0; i < kForm.size(); ++i) {
        // The cast matters because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(type[i])) != kForm[i]) return false;
    }
    return type.size() == kForm.size() || type[kForm.size()] == ';' || type[kForm.size()] == ' ';
}

// One line per row, such as "Ann;3;1200", with no newline after the last. An empty board is the
// word "null". Fewer rows than the limit are simply all listed.
std::string FormatRows(const std::vector<RankingRow>& rows, int limit) {
    if (rows.empty()) return "null";
    std::string body;
    size_t count = std::min(rows.size(), static_cast<size_t>(limit));
    // Only a reservation; longer rows make the string grow.
    body.reserve(count * 48);
    for (size_t i = 0; i < count; ++i) {
        if (i) body.push_back('\n');
        body.append(rows[i].name).push_back(';');
        body.append(rows[i].avatar).push_back(';');
        body.append(std::to_string(rows[i].figure));
    }
    return body;
}

// Looks up a required field; on failure fills `error`.
const std::string* Need(const FormFields& form, std::string_view name, HttpReply* error) {
    const std::string* value = form.Find(name);
    if (!value) *error = BadRequest("missing field " + std::string(name));
    return value;
}

bool CheckTable(const FormFields& form, std::string_view expected, HttpReply* error) {
    const std::string* table = Need(form, "table", error);
    if (!table) return false;
    if (*table != expected) {
        *error = BadRequest("unknown table");
        return false;
    }
    return true;
}

}  // namespace

RequestHandler::RequestHandler(const IdHasher& hasher, RankingCache& cache, BestScoreCache& bests, PostWriter& writer,
                               const GoalCatalogue& goals, RateLimiter& limiter, StoreReadPool& reads,
                               ServerMetrics& metrics, const RankIndex& ranks)
    : hasher_(hasher),
      cache_(cache),
      bests_(bests),
      writer_(writer),
      goals_(goals),
      limiter_(limiter),
      reads_(reads),
      metrics_(metrics),
      ranks_(ranks) {}

// Runs a store read on the pool. A full queue and a missing reader both answer 503, and failures
// inside the read go through AnswerFailures. The callback outlives this call, so it holds its own
// copies of reply and read.
void RequestHandler::Read(const Reply& reply, std::function<void(ScoreReader&)> read) {
    bool queued = reads_.Submit([reply, read = std::move(read)](ScoreReader* reader) {
        if (!reader) return reply({503, "busy, try again"});
        AnswerFailures(reply, [&] { read(*reader); });
    });
    if (!queued) reply({503, "busy, try again"});
}

namespace {

enum class Route { post, world, country, race, missions, challenge, rank, raceRank, none };

// Matches whole paths in exact letter case, so the caller must cut off the query string first.
Route RouteOf(std::string_view path) {
    if (path == "/PostScoreKV.php") return Route::post;
    if (path == "/GetScoreKV.php") return Route::world;
    if (path == "/GetScoreCountryKV.php") return Route::country;
    if (path == "/GetDataMultiplayerKV.php") return Route::race;
    if (path == "/GetMissions.php") return Route::missions;
    if (path == "/GetChallenge.php") return Route::challenge;
    if (path == "/GetRankKV.php") return Route::rank;
    if (path == "/GetRankMultiplayerKV.php") return Route::raceRank;
    return Route::none;
}

}  // namespace

// The social network's paths count too: a browser build served beside them must not shadow them.
bool RequestHandler::IsGamePath(std::string_view path) { return RouteOf(path) != Route::none || SocialService::Owns(path); }

void RequestHandler::Handle(const HttpCall& call, const Reply& reply) {
    // Without a question mark find returns npos, and substr then keeps the whole target.
    const std::string_view path = call.target.substr(0, call.target.find('?'));
    const Route route = RouteOf(path);

    // These calls skip the POST and form checks below, which apply to the game's own routes. With
    // no social service set, the path falls through to the 404.
    if (route == Route::none && social_ && SocialService::Owns(path)) {
        if (!limiter_.Allow(call.peer)) return reply({429, "too many requests"});
        return AnswerFailures(reply, [&] { reply(social_->Handle(call)); });
    }
    if (route == Route::none) return reply({404, "unknown path"});
    // Comes before the method, type and body checks, so a malformed request costs a token too,
    // while an unknown path costs none.
    if (!limiter_.Allow(call.peer)) return reply({429, "too many requests"});
    if (call.method != "POST") return reply({405, "use POST"});
    if (!IsFormType(call.contentType)) return reply({415, "form encoding expected"});

    std::string why;
    std::optional<FormFields> form = FormFields::Parse(call.body, &why);
    if (!form) return reply(BadRequest(why));

    HttpReply error;
    switch (route) {
        case Route::post: return PostScore(*form, reply);
        case Route::world: return Ranking(*form, BoardKind::world, reply);
        case Route::country: return Ranking(*form, BoardKind::country, reply);
        case Route::race: return Ranking(*form, BoardKind::race, reply);
        case Route::missions:
            if (!CheckTable(*form, kMissionTable, &error)) return reply(error);
            return reply({200, goals_.MissionRecord()});
        case Route::challenge:
            if (!CheckTable(*form, kChallengeTable, &error)) return reply(error);
            return reply({200, goals_.ChallengeRecord()});
        case Route::rank: return reply(OwnRank(*form, BoardKind::world));
        case Route::raceRank: return reply(OwnRank(*form, BoardKind::race));
        case Route::none: break;
    }
}

// Checks every field before anything is queued, then takes one of three ways: write the post,
// answer "Done" because the stored row already covers it, or read the stored best to find out.
void RequestHandler::PostScore(const FormFields& form, const Reply& reply) {
    HttpReply error;
    if (!CheckTable(form, kScoreTable, &error)) return reply(error);
    // The order is tied to the indexes used below to unpack value; change both together.
    static constexpr std::string_view kFields[] = {"idUser", "name", "avatar", "score", "country", "win", "lose", "fail"};
    const std::string* value[std::size(kFields)];
    for (size_t i = 0; i < std::size(kFields); ++i) {
        if (!(value[i] = Need(form, kFields[i], &error))) return reply(error);
    }
    const std::string *id = value[0], *name = value[1], *avatar = value[2], *score = value[3], *country = value[4];
    const std::string *win = value[5], *lose = value[6], *fail = value[7];

    if (!IsValidDeviceId(*id)) return reply(BadRequest("bad idUser"));
    // The cleaned name is what gets stored and compared, not the text as sent.
    std::optional<std::string> cleanName = CleanName(*name);
    if (!cleanName) return reply(BadRequest("bad name"));
    if (!IsValidAvatar(*avatar)) return reply(BadRequest("bad avatar"));
    std::optional<int64_t> points = ParseScore(*score);
    if (!points) return reply(BadRequest("bad score"));
    std::optional<std::string> code = NormaliseCountry(*country);
    if (!code) return reply(BadRequest("bad country"));
    std::optional<int32_t> wins = ParseRaceCount(*win), losses = ParseRaceCount(*lose), breaks = ParseRaceCount(*fail);
    if (!wins || !losses || !breaks) return reply(BadRequest("bad race count"));

    // The empty last member is the batch, filled in only when the form has a "post" field.
    ScorePost post{hasher_.Hash(*id), std::move(*cleanName), *avatar, std::move(*code), *points, *wins, *losses, *breaks, {}};
    if (const std::string* batch = form.Find("post")) {
        if (!IsValidBatchId(*batch)) return reply(BadRequest("bad post id"));
        post.batch = *batch;
    }
    // Race counts add up, so a post with races has to be written even when its score is no better.
    if (post.HasRaces()) return Write(std::move(post), reply);
    // The stored best only ever rises, so one already at or above this score is final
    // and durable: nothing to write unless the name, avatar or country changed. A cached
    // best lower than the score goes to the writer without a read, which settles it
    // against the stored row either way.
    const uint64_t identity = BestScoreCache::IdentityOf(post.name, post.avatar, post.country);
    // With a known best of 900, a post of 800 under the same name, avatar and country is settled;
    // a post of 1000, or of 800 with a new avatar, is not. An unknown player is never settled.
    auto settled = [identity, score = post.score](const std::optional<BestScoreCache::Known>& known) {
        return known && known->best >= score && known->identity == identity;
    };
    if (std::optional<BestScoreCache::Known> known = bests_.Find(post.idHash)) {
        if (!settled(known)) return Write(std::move(post), reply);
        metrics_.BestShortcut();
        return reply({200, "Done"});
    }
    // std::function copies its callable, so the post is held by pointer and can still be moved out
    // when the read runs.
    auto shared = std::make_shared<ScorePost>(std::move(post));
    Read(reply, [this, reply, shared, settled](ScoreReader& reader) {
        std::optional<BestScoreCache::Known> known;
        // No stored row leaves known empty, so a player's first score goes to the writer.
        if (std::optional<PlayerRow> stored = reader.StoredBest(shared->idHash)) {
            known = {stored->score, BestScoreCache::IdentityOf(stored->name, stored->avatar, stored->country)};
            // Puts the stored best in the cache, so that a later post can be judged without a
            // read.
            bests_.Raise(shared->idHash, known->best, known->identity);
        }
        if (!settled(known)) return Write(std::move(*shared), reply);
        metrics_.BestShortcut();
        reply({200, "Done"});
    });
}

// "Done" is sent only once the writer reports a commit. A refused submission is counted as a
// failed post and answered here, because its callback is not relied on for that.
void RequestHandler::Write(ScorePost post, const Reply& reply) {
    bool queued = writer_.Submit(std::move(post), [this, reply](bool committed) {
        metrics_.PostAnswered(committed);
        reply(committed ? HttpReply{200, "Done"} : HttpReply{503, "store unavailable"});
    });
    if (!queued) {
        metrics_.PostAnswered(false);
        reply({503, "busy, try again"});
    }
}

void RequestHandler::Ranking(const FormFields& form, BoardKind kind, const Reply& reply) {
    HttpReply error;
    if (!CheckTable(form, kScoreTable, &error)) return reply(error);
    const std::string* limitText = Need(form, "limit", &error);
    if (!limitText) return reply(error);
    std::optional<int> limit = ParseLimit(*limitText);
    if (!limit) return reply(BadRequest("bad limit"));
    BoardKey board{kind, {}};
    if (kind == BoardKind::country) {
        const std::string* country = Need(form, "country", &error);
        if (!country) return reply(error);
        std::optional<std::string> code = NormaliseCountry(*country);
        if (!code) return reply(BadRequest("bad country"));
        board.country = std::move(*code);
    }
    // Find sets the ticket to the board's generation before the store is read. If that is 4 and a
    // commit raises it to 5 during the read, Fill discards the rows, though this caller still gets
    // its answer.
    uint64_t ticket = 0;
    if (RankingCache::Rows rows = cache_.Find(board, &ticket)) {
        metrics_.RankingLookup(true);
        return reply({200, FormatRows(*rows, *limit)});
    }
    metrics_.RankingLookup(false);
    Read(reply, [this, reply, board, ticket, limit = *limit](ScoreReader& reader) {
        // With the cache on, the full depth is read whatever was asked: a limit of 10 reads 100
        // rows and prints 10, so a later request for 50 can use the same entry. With it off, only
        // the requested rows are read.
        std::vector<RankingRow> rows = reader.Top(board, cache_.enabled() ? RankingCache::kDepth : limit);
        // Must be built before Fill, which takes the rows away.
        std::string body = FormatRows(rows, limit);
        cache_.Fill(board, ticket, std::move(rows));
        reply({200, std::move(body)});
    });
}

// "rank;score" of one player, from the in-memory index: no store read, whatever the board's size.
// A score query naming a country asks for that country's board.
HttpReply RequestHandler::OwnRank(const FormFields& form, BoardKind kind) {
    HttpReply error;
    if (!CheckTable(form, kScoreTable, &error)) return error;
    const std::string* id = Need(form, "idUser", &error);
    if (!id) return error;
    if (!IsValidDeviceId(*id)) return BadRequest("bad idUser");
    BoardKey board{kind, {}};
    // Only the score query looks at the country; on the race query the field is ignored.
    if (kind == BoardKind::world) {
        if (const std::string* country = form.Find("country")) {
            std::optional<std::string> code = NormaliseCountry(*country);
            if (!code) return BadRequest("bad country");
            board = {BoardKind::country, std::move(*code)};
        }
    }
    // The id is hashed as in PostScore, so it matches the key under which the player's row is
    // indexed.
    std::optional<RankIndex::Place> place = ranks_.Rank(board, hasher_.Hash(*id));
    // Not being on the board is a normal answer, with the same word as an empty ranking.
    if (!place) return {200, "null"};
    // Third place with 1500 points reads "3;1500".
    return {200, std::to_string(place->rank) + ";" + std::to_string(place->figure)};
}

}  // namespace score_server
