// A player's own place on the score boards and the race board, against the real server.
#include <chrono>
#include <thread>

#include "server_fixture.h"

namespace server_test {
namespace {

class OwnRank : public ServerFixture {
protected:
    void PostOk(const std::string& id, const std::string& score, const std::string& country, int win = 0,
                int lose = 0, int fail = 0, unsigned short at = 0) {
        GamePost post;
        post.idUser = id;
        post.name = "P" + id;
        post.score = score;
        post.country = country;
        post.win = std::to_string(win);
        post.lose = std::to_string(lose);
        post.fail = std::to_string(fail);
        HttpResponse r = PostOnce(at ? at : port(), "/PostScoreKV.php", post.Body());
        ASSERT_EQ(r.body, "Done") << id;
    }
    std::string Rank(const std::string& id, const std::string* country = nullptr, unsigned short at = 0) {
        std::vector<std::pair<std::string, std::string>> form = {{"table", "useKorvane"}, {"idUser", id}};
        if (country) form.push_back({"country", *country});
        HttpResponse r = PostOnce(at ? at : port(), "/GetRankKV.php", Form(form));
        EXPECT_EQ(r.status, 200) << r.body;
        return r.body;
    }
    std::string RaceRank(const std::string& id, unsigned short at = 0) {
        HttpResponse r = PostOnce(at ? at : port(), "/GetRankMultiplayerKV.php",
                                  Form({{"table", "useKorvane"}, {"idUser", id}}));
        EXPECT_EQ(r.status, 200) << r.body;
        return r.body;
    }
};

TEST_P(OwnRank, ScoreBoardsRankAsTheyList) {
    // Equal scores rank by who reached them first, as the lists order them.
    PostOk("a", "500", "US");
    PostOk("b", "900", "US");
    PostOk("c", "500", "US");
    PostOk("d", "700", "DE");
    PostOk("e", "500", "DE");
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Pb;Null;900\nPd;Null;700\nPa;Null;500\nPc;Null;500\nPe;Null;500");
    const std::pair<std::string, std::string> world[] = {{"b", "1;900"}, {"d", "2;700"}, {"a", "3;500"},
                                                         {"c", "4;500"}, {"e", "5;500"}};
    for (const auto& [id, expected] : world) EXPECT_EQ(Rank(id), expected) << id;

    const std::string us = "US", de = "DE", fr = "FR";
    EXPECT_EQ(Rank("b", &us), "1;900");
    EXPECT_EQ(Rank("c", &us), "3;500");
    EXPECT_EQ(Rank("e", &de), "2;500");
    EXPECT_EQ(Rank("e", &us), "null");  // not on that country's board
    EXPECT_EQ(Rank("a", &fr), "null");
    EXPECT_EQ(Rank("nobody"), "null");

    // A better score moves the player at once, past everyone it beats.
    PostOk("c", "800", "US");
    EXPECT_EQ(Rank("c"), "2;800");
    EXPECT_EQ(Rank("d"), "3;700");
    EXPECT_EQ(Rank("a", &us), "3;500");
    // A worse one keeps the best but takes the player to the country it names.
    PostOk("a", "100", "FR");
    EXPECT_EQ(Rank("a"), "4;500");
    EXPECT_EQ(Rank("a", &fr), "1;500");
    EXPECT_EQ(Rank("a", &us), "null");
    EXPECT_EQ(Rank("c", &us), "2;800");
    PostOk("a", "850", "FR");
    EXPECT_EQ(Rank("a"), "2;850");
    EXPECT_EQ(Rank("a", &fr), "1;850");
    EXPECT_EQ(Rank("a", &us), "null");
    EXPECT_EQ(Rank("c", &us), "2;800");
}

TEST_P(OwnRank, RaceBoardRanksByFigureThenWinsThenFirstReached) {
    // Figures: x 3*2-0=6, y 3*3-3=6 (more wins), z 6 (same as x, reached later), w 3*1-1-1=1.
    PostOk("x", "10", "US", 2);
    PostOk("y", "20", "US", 3, 3);
    PostOk("z", "30", "US", 2);
    PostOk("w", "40", "US", 1, 1, 1);
    PostOk("quiet", "5000", "US");  // never raced: not on the race board
    EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), "Py;Null;6\nPx;Null;6\nPz;Null;6\nPw;Null;1");
    const std::pair<std::string, std::string> race[] = {
        {"y", "1;6"}, {"x", "2;6"}, {"z", "3;6"}, {"w", "4;1"}, {"quiet", "null"}, {"nobody", "null"}};
    for (const auto& [id, expected] : race) EXPECT_EQ(RaceRank(id), expected) << id;
    // Race counts add up across posts.
    PostOk("w", "40", "US", 3);
    EXPECT_EQ(RaceRank("w"), "1;10");
    EXPECT_EQ(RaceRank("y"), "2;6");
}

TEST_P(OwnRank, RanksAreRebuiltFromTheStoreAtStart) {
    PostOk("a", "300", "US");
    PostOk("b", "600", "US", 1);
    PostOk("c", "600", "VN");
    StartServer();
    EXPECT_EQ(Rank("a"), "3;300");
    EXPECT_EQ(Rank("c"), "2;600");
    const std::string vn = "VN";
    EXPECT_EQ(Rank("c", &vn), "1;600");
    EXPECT_EQ(RaceRank("b"), "1;3");
    EXPECT_EQ(RaceRank("a"), "null");
}

TEST_P(OwnRank, BadQueriesAreRefused) {
    EXPECT_EQ(Post("/GetRankKV.php", Form({{"table", "other"}, {"idUser", "a"}})).status, 400u);
    EXPECT_EQ(Post("/GetRankKV.php", Form({{"table", "useKorvane"}})).status, 400u);
    EXPECT_EQ(Post("/GetRankKV.php", Form({{"table", "useKorvane"}, {"idUser", "a"}, {"country", "U'S"}})).status, 400u);
    EXPECT_EQ(Post("/GetRankMultiplayerKV.php", Form({{"table", "useKorvane"}, {"idUser", "Null"}})).status, 400u);
}

ZORVIK_SERVER_BACKENDS(OwnRank);

// Several servers on one PostgreSQL database: each one's ranks follow the others' commits.
class SharedDatabaseRank : public OwnRank {};

TEST_P(SharedDatabaseRank, EachServerSeesTheOthersCommits) {
    std::vector<std::string> args = {"--listen", "127.0.0.1:0", "--data", dir_->path().string(), "--threads", "2",
                                     "--db", dbUrl_, "--hash-key-file", SharedKeyFile(*dir_)};
    ServerProcess other(args);
    PostOk("a", "500", "US");
    PostOk("b", "900", "US", 1, 0, 0, other.port());
    // The other server's commit reaches this one by notification; wait for it without a timed assertion.
    auto seen = [&](const std::string& id, const std::string& expected, unsigned short at) {
        for (int i = 0; i < 500 && Rank(id, nullptr, at) != expected; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Rank(id, nullptr, at);
    };
    EXPECT_EQ(seen("b", "1;900", port()), "1;900");
    EXPECT_EQ(seen("a", "2;500", port()), "2;500");
    EXPECT_EQ(seen("a", "2;500", other.port()), "2;500");
    EXPECT_EQ(RaceRank("b"), "1;3");
    PostOk("a", "1000", "US");
    EXPECT_EQ(seen("b", "2;900", other.port()), "2;900");
    EXPECT_EQ(Rank("a", nullptr, other.port()), "1;1000");
}

INSTANTIATE_TEST_SUITE_P(Stores, SharedDatabaseRank, testing::Values(Backend::postgres), BackendName);

}  // namespace
}  // namespace server_test
