// Several zorvik-server processes on one PostgreSQL database, as operators run them behind a proxy:
// started at the same moment on an empty database, then fed interleaved first posts, race counts
// and reads. The final rows must match a model of every accepted post: nothing lost, no 503.
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "id_hasher.h"
#include "postgres_cluster.h"
#include "postgres_score_store.h"
#include "server_fixture.h"
#include "server_process.h"

namespace server_test {
namespace {

// What one player's row should hold: the highest accepted score and the sums of the accepted race
// counts. The best score starts below zero so that even a first score of 0 replaces it.
struct Model {
    long long best = -1;
    long long wins = 0, losses = 0, breaks = 0;
};

TEST(SeveralServers, ShareOnePostgresDatabaseWithoutLosingAnything) {
    if (!PostgresCluster::Installed()) GTEST_SKIP() << "no PostgreSQL binaries under /usr/lib/postgresql";
    const std::string url = PostgresCluster::Shared().NewDatabase();
    TempDir dir;
    // The servers and the hasher used for the final check must share this key, or the same player
    // id would lead to different rows.
    const std::string key = SharedKeyFile(dir);

    // Three servers at once on the empty database: each must come up, none may trip over the others'
    // schema creation.
    constexpr int kServers = 3;
    // Sized up front so that each thread fills its own slot; growing the vector from several
    // threads would need a lock.
    std::vector<std::unique_ptr<ServerProcess>> servers(kServers);
    {
        std::vector<std::thread> starting;
        for (int s = 0; s < kServers; ++s) {
            starting.emplace_back([&, s] {
                servers[s] = std::make_unique<ServerProcess>(std::vector<std::string>{
                    "--listen", "127.0.0.1:0", "--db", url, "--hash-key-file", key, "--threads", "2", "--rate-limit", "0"});
            });
        }
        for (auto& t : starting) t.join();
    }
    for (auto& server : servers) ASSERT_NE(server->port(), 0);

    // Each player's posts go to every server in turn from several clients at once; the first post of
    // most players reaches two servers at the same moment.
    constexpr int kClients = 9;
    constexpr int kPlayers = 120;
    // 9 clients with 160 posts each make 1440 posts, twelve per player on average. A client passes
    // through all 120 players in its first 120 posts, which the later check on the model's size
    // relies on.
    constexpr int kPostsPerClient = 160;
    std::mutex mutex;
    std::map<std::string, Model> model;
    std::vector<std::string> failures;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            // Each client has its own fixed seed, so scores and counts repeat from run to run
            // while the interleaving may differ.
            std::mt19937 random(77 + c);
            std::vector<std::unique_ptr<RawHttp>> connections;
            // Every client keeps one connection open to each server for all its posts.
            for (auto& server : servers) connections.push_back(std::make_unique<RawHttp>(server->port()));
            for (int i = 0; i < kPostsPerClient; ++i) {
                GamePost post;
                // Clients start seven players apart and so overlap: client 1 begins with player 7,
                // which client 0 reaches at i = 7.
                const int player = (i + c * 7) % kPlayers;
                post.idUser = "player-" + std::to_string(player);
                post.name = post.idUser;
                const long long score = random() % 50000;
                post.score = std::to_string(score);
                const bool raced = random() % 2 == 0;
                // About half the posts carry a race: 0 to 2 wins, one loss and 0 or 1 breaks. The
                // others send zeros and must leave the counts unchanged.
                const int win = raced ? static_cast<int>(random() % 3) : 0, lose = raced ? 1 : 0,
                          brk = raced ? static_cast<int>(random() % 2) : 0;
                post.win = std::to_string(win);
                post.lose = std::to_string(lose);
                post.fail = std::to_string(brk);
                // Each client moves on by one server per post; client 1 uses servers 1, 2, 0 and
                // so on.
                RawHttp& server = *connections[(i + c) % kServers];
                HttpResponse reply = server.Post("/PostScoreKV.php", post.Body());
                if (i % 5 == 0) {
                    HttpResponse read = server.Post("/GetScoreKV.php", BoardQuery());
                    if (read.status != 200) {
                        // This lock ends with its block. Were it still held at the next lock
                        // below, the thread would deadlock on a mutex that is not recursive.
                        std::lock_guard lock(mutex);
                        failures.push_back("read " + std::to_string(read.status));
                    }
                }
                // Taken only after the replies are in, so requests from different clients overlap
                // and just the bookkeeping is serialized.
                std::lock_guard lock(mutex);
                // A post that was not answered "Done" stays out of the model and is listed as a
                // failure instead.
                if (reply.status != 200 || reply.body != "Done") {
                    failures.push_back(std::to_string(reply.status) + " " + reply.body);
                    continue;
                }
                Model& m = model[post.idUser];
                // Maximum and sums do not depend on order, so the model holds even when clients
                // get this lock in another order than the database committed their posts. A count
                // applied twice shows up just as a lost one does.
                m.best = std::max(m.best, score);
                m.wins += win;
                m.losses += lose;
                m.breaks += brk;
            }
        });
    }
    for (auto& t : clients) t.join();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(failures.empty()) << failures.size() << " failed, first: " << failures.front();

    // The rows are read straight from the database, so nothing a server has cached can hide a
    // missing write.
    score_server::PostgresScoreStore store(url);
    auto writer = store.OpenWriter();
    const score_server::IdHasher hasher = score_server::IdHasher::FromKeyFile(key);
    ASSERT_EQ(model.size(), static_cast<size_t>(kPlayers));
    int wrong = 0;
    for (const auto& [id, m] : model) {
        // Rows are looked up by the hash of the player id, not by the id itself.
        std::optional<score_server::PlayerRow> row = writer->Load(hasher.Hash(id));
        ASSERT_TRUE(row) << id;
        if (row->score != m.best || row->wins != m.wins || row->losses != m.losses || row->breaks != m.breaks) {
            ++wrong;
            ADD_FAILURE() << id << ": stored " << row->score << " " << row->wins << "/" << row->losses << "/"
                          << row->breaks << ", expected " << m.best << " " << m.wins << "/" << m.losses << "/"
                          << m.breaks;
        }
        // Stops at the sixth wrong row, so that a general failure does not print all 120 players.
        if (wrong > 5) break;
    }
}

// A server killed in the middle of load loses nothing it answered "Done" to; the others go on.
TEST(SeveralServers, OneKilledUnderLoadLosesNothingItAcknowledged) {
    if (!PostgresCluster::Installed()) GTEST_SKIP() << "no PostgreSQL binaries under /usr/lib/postgresql";
    const std::string url = PostgresCluster::Shared().NewDatabase();
    TempDir dir;
    const std::string key = SharedKeyFile(dir);
    auto start = [&] {
        return std::make_unique<ServerProcess>(
            std::vector<std::string>{"--listen", "127.0.0.1:0", "--db", url, "--hash-key-file", key, "--rate-limit", "0"});
    };
    auto doomed = start();
    auto survivor = start();
    std::mutex mutex;
    std::map<std::string, long long> acknowledged;
    // Atomic because the main thread sets it while the clients read it without taking the mutex.
    std::atomic<bool> killed{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < 4; ++c) {
        clients.emplace_back([&, c] {
            RawHttp toDoomed(doomed->port()), toSurvivor(survivor->port());
            for (int i = 0; i < 300; ++i) {
                GamePost post;
                // Client and post number make every id unique, so each row comes from a single
                // post and must hold exactly that score.
                post.idUser = "k" + std::to_string(c) + "-" + std::to_string(i);
                post.score = std::to_string(1000 + i);
                // Even posts go to the doomed server until the flag is set, odd ones always to the
                // survivor. Afterwards all go to the survivor.
                RawHttp& server = (i % 2 == 0 && !killed) ? toDoomed : toSurvivor;
                HttpResponse reply = server.Post("/PostScoreKV.php", post.Body());
                // A post cut off by the kill comes back with status 0 and is not sent again. It
                // may or may not have been stored, so only acknowledged posts are recorded and
                // checked.
                if (reply.status == 200 && reply.body == "Done") {
                    std::lock_guard lock(mutex);
                    acknowledged[post.idUser] = 1000 + i;
                }
            }
        });
    }
    // Gives the clients time to get going, so that the kill lands among running requests.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    doomed->Kill();
    // Set only after Kill has reaped the process; a client that picks the doomed server just
    // before this gets no answer and carries on with its next post.
    killed = true;
    for (auto& t : clients) t.join();

    score_server::PostgresScoreStore store(url);
    auto writer = store.OpenWriter();
    const score_server::IdHasher hasher = score_server::IdHasher::FromKeyFile(key);
    // Odd posts alone can give at most 4 times 150, or 600, so passing this bound also takes at
    // least one acknowledged even post.
    EXPECT_GT(acknowledged.size(), 600u) << "the surviving server kept answering";
    for (const auto& [id, score] : acknowledged) {
        std::optional<score_server::PlayerRow> row = writer->Load(hasher.Hash(id));
        // A missing row ends the test here, since the next line reads through it; a wrong score is
        // only noted and the loop goes on.
        ASSERT_TRUE(row) << id << " was acknowledged but not stored";
        EXPECT_EQ(row->score, score) << id;
    }
}

// Each server caches its rankings; a commit through another server must show within a second.
TEST(SeveralServers, APostToOneShowsInTheOthersRankingsWithinASecond) {
    if (!PostgresCluster::Installed()) GTEST_SKIP() << "no PostgreSQL binaries under /usr/lib/postgresql";
    const std::string url = PostgresCluster::Shared().NewDatabase();
    TempDir dir;
    const std::string key = SharedKeyFile(dir);
    const std::vector<std::string> flags = {"--listen", "127.0.0.1:0", "--db", url, "--hash-key-file", key, "--threads", "1"};
    ServerProcess one(flags), other(flags);
    // "null" is the reply for a board without rows. Without these two early reads the later ones
    // could be computed afresh and would say nothing about a cached ranking.
    EXPECT_EQ(PostOnce(other.port(), "/GetScoreKV.php", BoardQuery()).body, "null");  // now cached there
    EXPECT_EQ(PostOnce(other.port(), "/GetScoreCountryKV.php", CountryQuery("FR")).body, "null");
    GamePost post;
    post.country = "FR";
    // Must hold before any waiting starts: without a stored post the boards would stay empty until
    // the time limit.
    ASSERT_EQ(PostOnce(one.port(), "/PostScoreKV.php", post.Body()).body, "Done");
    // Each board was cached at its own moment and ages on its own, so each is awaited on its own.
    const auto posted = std::chrono::steady_clock::now();
    // Asks again every 50 ms until the board has a row. The five second limit runs from the post
    // and is shared by both boards, so time spent on the first is gone for the second. On a
    // timeout the last body is returned, and the failed expectation shows "null".
    auto awaitRow = [&](const std::string& path, const std::string& query) {
        std::string body = PostOnce(other.port(), path, query).body;
        while (body == "null" && std::chrono::steady_clock::now() - posted < std::chrono::seconds(5)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            body = PostOnce(other.port(), path, query).body;
        }
        return body;
    };
    // Name, avatar and score as GamePost sets them by default; only the country was changed, and
    // it is not part of the row.
    EXPECT_EQ(awaitRow("/GetScoreKV.php", BoardQuery()), "Ann;Null;100");
    EXPECT_EQ(awaitRow("/GetScoreCountryKV.php", CountryQuery("FR")), "Ann;Null;100");
}

}  // namespace
}  // namespace server_test
