#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "player_row.h"

namespace score_server {

// What the other servers sharing one PostgreSQL database commit, delivered to this one.
//
// Every writer's transaction sends, before its COMMIT, NOTIFY payloads on kChannel that carry
// its server's token and the full rows it saved (Payloads). PostgreSQL delivers a notification
// when, and only when, its transaction commits, in commit order, to every listening connection.
// The feed listens on a connection and a thread of its own (never an I/O thread) and hands each
// committed row of another server to `changed`, typically within milliseconds; rows carrying this
// server's own token are skipped, since the server applies its own commits itself.
// Notifications sent while the feed's connection is down are lost: after reconnecting it calls
// `resync`, and whatever it keeps must then be rebuilt from the store.
//
// In-memory structures that mirror the store (the own-rank index today) hang on `changed`.
class PlayerChangeFeed {
public:
    static constexpr const char* kChannel = "zorvik_players";

    struct Handlers {
        std::function<void(const std::string& idHash, const PlayerRow& row)> changed;
        std::function<void()> resync;
    };

    // Connects and listens before returning, so no commit after construction is missed.
    // Throws StoreError when the database cannot be reached.
    PlayerChangeFeed(std::string url, std::string selfToken, Handlers handlers);
    ~PlayerChangeFeed();
    PlayerChangeFeed(const PlayerChangeFeed&) = delete;
    PlayerChangeFeed& operator=(const PlayerChangeFeed&) = delete;

    // The payloads for one transaction's saved rows, each within PostgreSQL's payload limit.
    struct Saved {
        std::string idHash;
        PlayerRow row;
    };
    static std::vector<std::string> Payloads(const std::string& token, const std::vector<Saved>& rows);
    // The token and rows of one payload; rows that do not parse are dropped.
    static std::vector<Saved> ParsePayload(const std::string& payload, std::string* token);

private:
    void Run();
    bool Connect();

    std::string url_;
    std::string selfToken_;
    Handlers handlers_;
    void* conn_ = nullptr;  // PGconn, kept out of this header
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace score_server
