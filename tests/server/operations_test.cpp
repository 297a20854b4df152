// What operators rely on: /health and /metrics, the access log, a config file, and one store
// per port.
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "faulty_store.h"
#include "server_app.h"
#include "server_fixture.h"

namespace server_test {
namespace {

HttpResponse Get(unsigned short port, const std::string& path) {
    RawHttp connection(port);
    connection.SendBytes("GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
    return connection.ReadResponse();
}

TEST(Operations, HealthTellsWhetherTheStoreAnswersAndNamesIt) {
    TempDir dir;
    StoreFaults faults;
    score_server::ServerApp app(InProcessConfig(dir),
                                FaultySqliteStore(dir.path(), faults),
                                nullptr, nullptr);
    HttpResponse up = Get(app.Port(), "/health");
    EXPECT_EQ(up.status, 200);
    EXPECT_EQ(up.body, "ok");
    EXPECT_EQ(up.headers["x-zorvik-store"].size(), 24u);
    faults.storeDown = true;
    HttpResponse down = Get(app.Port(), "/health");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.headers["x-zorvik-store"], up.headers["x-zorvik-store"]);
}

TEST(Operations, MetricsCountRequestsLatencyCommitsAndCacheHits) {
    TempDir dir;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string()});
    GamePost post;
    EXPECT_EQ(PostOnce(server.port(), "/PostScoreKV.php", post.Body()).body, "Done");
    post.score = "50";
    EXPECT_EQ(PostOnce(server.port(), "/PostScoreKV.php", post.Body()).body, "Done");  // below the best
    for (int i = 0; i < 2; ++i) PostOnce(server.port(), "/GetScoreKV.php", BoardQuery());
    PostOnce(server.port(), "/no/such/path?device=abc", "");
    const std::string text = Get(server.port(), "/metrics").body;
    for (const char* line : {"zorvik_requests_total{path=\"/PostScoreKV.php\",status=\"200\"} 2\n",
                             "zorvik_requests_total{path=\"/GetScoreKV.php\",status=\"200\"} 2\n",
                             "zorvik_requests_total{path=\"other\",status=\"404\"} 1\n",
                             "zorvik_request_seconds_count 5\n", "zorvik_request_seconds_bucket{le=\"+Inf\"} 5\n",
                             "zorvik_posts_committed_total 1\n", "zorvik_best_score_shortcut_total 1\n",
                             "zorvik_ranking_cache_hits_total 1\n", "zorvik_ranking_cache_misses_total 1\n",
                             "zorvik_post_queue_depth 0\n", "# TYPE zorvik_request_seconds histogram\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    }
}

TEST(Operations, TheAccessLogHasTimesAndNeitherQueriesNorDeviceIds) {
    TempDir dir;
    const std::string log = (dir.path() / "access.log").string();
    {
        ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--access-log", log});
        GamePost post;
        post.idUser = "device-secret-99";
        EXPECT_EQ(PostOnce(server.port(), "/PostScoreKV.php?idUser=device-secret-99", post.Body()).body, "Done");
        EXPECT_EQ(server.Terminate(std::chrono::seconds(20)), 0);
    }
    std::ifstream in(log);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.find("device-secret"), std::string::npos) << line;
    EXPECT_NE(line.find(" 127.0.0.1 POST /PostScoreKV.php 200 4 "), std::string::npos) << line;
    ASSERT_GE(line.size(), 24u);
    EXPECT_EQ(line[4], '-');
    EXPECT_EQ(line[10], 'T');
    EXPECT_EQ(line[23], 'Z') << "UTC time to the millisecond first";
}

TEST(Operations, AConfigFileReplacesFlagsButMustHideItsPassword) {
    TempDir dir;
    const std::string file = (dir.path() / "server.conf").string();
    std::ofstream(file) << "# one server on SQLite\nlisten = 127.0.0.1:0\ndata = " << dir.path().string()
                        << "\nthreads = 1\nno-cache\n";
    {
        ServerProcess server({"--config", file});
        EXPECT_EQ(PostOnce(server.port(), "/GetScoreKV.php", BoardQuery()).body, "null");
    }
    std::string output;
    std::ofstream(file, std::ios::app) << "db = postgresql://zorvik:hunter2@127.0.0.1:1/scores\nhash-key-file = "
                                       << SharedKeyFile(dir) << "\n";
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(RunServerBinary({"--config", file}, &output), 2);
    EXPECT_NE(output.find("every user can read it"), std::string::npos) << output;
    EXPECT_EQ(output.find("hunter2"), std::string::npos) << "the password is not repeated in the error";

    std::ofstream(file, std::ios::trunc) << "listen 127.0.0.1:0\n";
    output.clear();
    EXPECT_EQ(RunServerBinary({"--config", file}, &output), 2) << "a name and its value are joined by '='";
}

TEST(Operations, APortServedFromAnotherStoreIsRefusedAndTheSameStoreJoins) {
    TempDir first, second;
    ServerProcess running({"--listen", "127.0.0.1:0", "--data", first.path().string(), "--threads", "1"});
    const std::string port = "127.0.0.1:" + std::to_string(running.port());
    std::string output;
    EXPECT_EQ(RunServerBinary({"--listen", port, "--data", second.path().string()}, &output), 1);
    EXPECT_NE(output.find("another data folder, database or hash key"), std::string::npos) << output;

    ServerProcess twin({"--listen", port, "--data", first.path().string(), "--threads", "1"});
    EXPECT_EQ(twin.port(), running.port()) << "a second process on the same store shares the port";
    GamePost post;
    EXPECT_EQ(PostOnce(running.port(), "/PostScoreKV.php", post.Body()).body, "Done");
}

}  // namespace
}  // namespace server_test
