// Many clients posting and reading at once: no best score and no race count goes missing.
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "server_fixture.h"

namespace server_test {
namespace {

class Concurrency : public ServerFixture {};

TEST_P(Concurrency, ParallelPostsLoseNoBestScore) {
    constexpr int kWriters = 12;
    constexpr int kDevicesPerWriter = 5;
    constexpr int kPostsPerWriter = 150;
    constexpr int kReaders = 4;
    constexpr int kReadsPerReader = 100;

    struct Expected {
        long long best = -1;
        long long wins = 0, losses = 0;
    };
    std::vector<std::map<std::string, Expected>> expected(kWriters);
    std::vector<int> failures(kWriters + kReaders, 0);
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            std::mt19937 random(1000 + w);
            RawHttp connection(port());
            for (int i = 0; i < kPostsPerWriter; ++i) {
                GamePost post;
                post.idUser = "w" + std::to_string(w) + "d" + std::to_string(random() % kDevicesPerWriter);
                post.name = post.idUser;
                long long score = random() % 100000;
                post.score = std::to_string(score);
                post.country = (w % 2) ? "US" : "DE";
                bool raced = random() % 3 == 0;
                post.win = raced ? "1" : "0";
                post.lose = raced ? "2" : "0";
                if (connection.Post("/PostScoreKV.php", post.Body()).body != "Done") {
                    ++failures[w];
                    continue;
                }
                Expected& e = expected[w][post.idUser];
                e.best = std::max(e.best, score);
                e.wins += raced ? 1 : 0;
                e.losses += raced ? 2 : 0;
            }
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&, r] {
            RawHttp connection(port());
            for (int i = 0; i < kReadsPerReader; ++i) {
                const char* path = i % 3 == 0 ? "/GetScoreKV.php" : i % 3 == 1 ? "/GetScoreCountryKV.php" : "/GetDataMultiplayerKV.php";
                std::string body = i % 3 == 1 ? CountryQuery("US") : BoardQuery();
                if (connection.Post(path, body).status != 200) ++failures[kWriters + r];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int f : failures) ASSERT_EQ(f, 0);

    std::map<std::string, Expected> all;
    for (const auto& part : expected) all.insert(part.begin(), part.end());
    auto parse = [](const std::string& body) {
        std::map<std::string, long long> rows;
        std::istringstream lines(body);
        std::string line;
        while (std::getline(lines, line)) {
            rows[line.substr(0, line.find(';'))] = std::stoll(line.substr(line.rfind(';') + 1));
        }
        return rows;
    };
    std::map<std::string, long long> world = parse(Ok("/GetScoreKV.php", BoardQuery("100")));
    std::map<std::string, long long> race = parse(Ok("/GetDataMultiplayerKV.php", BoardQuery("100")));
    ASSERT_EQ(world.size(), all.size());
    for (const auto& [id, e] : all) {
        EXPECT_EQ(world[id], e.best) << id;
        if (e.wins > 0) {
            EXPECT_EQ(race[id], 3 * e.wins - e.losses) << id;
        } else {
            EXPECT_EQ(race.count(id), 0u) << id;
        }
    }
}

ZORVIK_SERVER_BACKENDS(Concurrency);

}  // namespace
}  // namespace server_test
