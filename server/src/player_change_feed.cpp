/*
 * Carries saved player rows between servers as text inside PostgreSQL notifications. Payloads
 * writes a token line followed by one tab-separated line per row, and ParsePayload reads that
 * back. The constructor connects, then starts the thread that waits in Run on both the
 * connection's socket and a wake pipe. From then on that thread alone uses the connection, until
 * the destructor has joined it.
 */
#include "player_change_feed.h"

#include <libpq-fe.h>
#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>

#include "score_store.h"

namespace score_server {
namespace {

// PostgreSQL refuses payloads of 8000 bytes or more.
constexpr size_t kMaxPayload = 7900;
constexpr auto kRetryEvery = std::chrono::milliseconds(500);

PGconn* Conn(void* conn) { return static_cast<PGconn*>(conn); }

// ParseRecord relies on this order: id hash, name, avatar, country, score, reached, wins, losses,
// breaks.
std::string Record(const PlayerChangeFeed::Saved& saved) {
    // Names and avatars never hold control characters (the post checks), so tabs and line
    // feeds separate fields and rows unambiguously.
    const PlayerRow& r = saved.row;
    std::string line = saved.idHash;
    for (const std::string* text : {&r.name, &r.avatar, &r.country}) line.append("\t").append(*text);
    for (int64_t n : {r.score, r.reached, r.wins, r.losses, r.breaks}) line.append("\t").append(std::to_string(n));
    return line;
}

// The whole text must be a number: "12" passes, "12x" and an empty field do not.
bool ParseInt(std::string_view text, int64_t* value) {
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return problem == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<PlayerChangeFeed::Saved> ParseRecord(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        size_t tab = line.find('\t', start);
        // Pushed before the test for a missing tab, so the last field is kept; empty fields count
        // too, as in "a", tab, tab, "b", which gives three.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (fields.size() != 9) return std::nullopt;
    PlayerChangeFeed::Saved saved{std::string(fields[0]), {}};
    PlayerRow& r = saved.row;
    r.name = fields[1];
    r.avatar = fields[2];
    r.country = fields[3];
    int64_t* numbers[] = {&r.score, &r.reached, &r.wins, &r.losses, &r.breaks};
    for (size_t i = 0; i < 5; ++i)
        if (!ParseInt(fields[4 + i], numbers[i])) return std::nullopt;
    return saved;
}

}  // namespace

std::vector<std::string> PlayerChangeFeed::Payloads(const std::string& token, const std::vector<Saved>& rows) {
    std::vector<std::string> payloads;
    std::string current;
    for (const Saved& saved : rows) {
        std::string line = Record(saved);
        // The 1 is the line feed before the row. With 7000 bytes collected, a line of 899 still
        // fits exactly, and one of 900 starts the next payload.
        if (!current.empty() && current.size() + 1 + line.size() > kMaxPayload) {
            payloads.push_back(std::move(current));
            current.clear();
        }
        // Each payload repeats the token, so a receiver can tell its sender without the others.
        if (current.empty()) current = token;
        current.append("\n").append(line);
    }
    if (!current.empty()) payloads.push_back(std::move(current));
    return payloads;
}

std::vector<PlayerChangeFeed::Saved> PlayerChangeFeed::ParsePayload(const std::string& payload, std::string* token) {
    std::vector<Saved> rows;
    // A payload without a line feed is all token and yields no rows.
    size_t end = payload.find('\n');
    *token = payload.substr(0, end);
    while (end != std::string::npos) {
        size_t start = end + 1;
        end = payload.find('\n', start);
        std::string_view line(payload.data() + start, (end == std::string::npos ? payload.size() : end) - start);
        if (std::optional<Saved> saved = ParseRecord(line)) rows.push_back(std::move(*saved));
    }
    return rows;
}

PlayerChangeFeed::PlayerChangeFeed(std::string url, std::string selfToken, Handlers handlers)
    : url_(std::move(url)), selfToken_(std::move(selfToken)), handlers_(std::move(handlers)) {
    if (pipe(wake_) != 0) throw StoreError("cannot create the change feed's wake pipe");
    if (!Connect()) {
        // libpq returns a null connection only when it cannot allocate one, so there is no message
        // to ask it for.
        std::string message = conn_ ? PQerrorMessage(Conn(conn_)) : "out of memory";
        PQfinish(Conn(conn_));
        close(wake_[0]);
        close(wake_[1]);
        throw StoreError("change feed: " + message);
    }
    // Started last, because Run uses the connection and the pipe straight away.
    thread_ = std::thread([this] { Run(); });
}

PlayerChangeFeed::~PlayerChangeFeed() {
    stopping_ = true;
    // Run may be in a poll without a timeout, which this byte ends; the flag is set first so that
    // the woken thread sees it.
    char byte = 0;
    if (write(wake_[1], &byte, 1) < 0) std::perror("change feed wake");
    // The thread must be gone before its connection and pipe are released.
    thread_.join();
    PQfinish(Conn(conn_));
    close(wake_[0]);
    close(wake_[1]);
}

bool PlayerChangeFeed::Connect() {
    if (conn_) PQfinish(Conn(conn_));
    conn_ = PQconnectdb(url_.c_str());
    if (PQstatus(Conn(conn_)) != CONNECTION_OK) return false;
    PGresult* result = PQexec(Conn(conn_), (std::string("LISTEN ") + kChannel).c_str());
    bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    return ok;
}

void PlayerChangeFeed::Run() {
    while (!stopping_) {
        if (PQstatus(Conn(conn_)) != CONNECTION_OK) {
            // Whatever was committed meanwhile went unheard.
            if (!Connect()) {
                // Serves as a pause of up to 500 ms between attempts that the destructor can cut
                // short.
                pollfd wake{wake_[0], POLLIN, 0};
                poll(&wake, 1, static_cast<int>(kRetryEvery.count()));
                continue;
            }
            // Called once LISTEN is in force, so a commit made during the rebuild still arrives as
            // a notification afterwards.
            if (handlers_.resync) handlers_.resync();
        }
        pollfd fds[2] = {{PQsocket(Conn(conn_)), POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (stopping_) break;
        if (!PQconsumeInput(Conn(conn_))) {
            std::fprintf(stderr, "change feed lost its connection: %s", PQerrorMessage(Conn(conn_)));
            continue;
        }
        // One read can bring in several notifications, and poll does not report input already
        // read, so all are taken before waiting again.
        while (PGnotify* note = PQnotifies(Conn(conn_))) {
            std::string token;
            std::vector<Saved> rows = ParsePayload(note->extra, &token);
            PQfreemem(note);
            if (token == selfToken_ || !handlers_.changed) continue;
            for (const Saved& saved : rows) handlers_.changed(saved.idHash, saved.row);
        }
    }
}

}  // namespace score_server
