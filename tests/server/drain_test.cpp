// A stop (SIGTERM, or the server object going away) drains: nothing new is accepted, what was
// asked is answered, kept-alive connections close, and the process ends in bounded time.
#include <chrono>
#include <thread>

#include "faulty_store.h"
#include "server_app.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using namespace std::chrono;

std::string PostRequest(const std::string& body) {
    return "POST /PostScoreKV.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Waits until the server's writer holds `n` queued posts, as its metrics tell.
bool WaitForQueuedPosts(unsigned short port, int n) {
    const std::string wanted = "zorvik_post_queue_depth " + std::to_string(n) + "\n";
    for (int i = 0; i < 500; ++i) {
        RawHttp metrics(port);
        metrics.SendBytes("GET /metrics HTTP/1.1\r\nHost: x\r\n\r\n");
        if (metrics.ReadResponse().body.find(wanted) != std::string::npos) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(Drain, AStopAnswersEveryQueuedPostAndClosesIdleConnections) {
    TempDir dir;
    StoreFaults faults;
    score_server::ServerConfig config = InProcessConfig(dir);
    config.idleTimeout = 120;  // an idle connection that closes did so because of the stop
    auto app = std::make_unique<score_server::ServerApp>(
        config, FaultySqliteStore(dir.path(), faults),
        nullptr, nullptr);
    const unsigned short port = app->Port();

    RawHttp idle(port);
    ASSERT_EQ(idle.Post("/GetMissions.php", Form({{"table", "MissionsZelo"}})).status, 200);

    faults.Hold(true);
    GamePost first, second;
    first.idUser = "device-first";
    second.idUser = "device-second";
    first.win = second.win = "1";  // race counts always go to the writer
    RawHttp inCommit(port), queued(port);
    inCommit.SendBytes(PostRequest(first.Body()));
    ASSERT_TRUE(faults.WaitForHeldCommit());
    queued.SendBytes(PostRequest(second.Body()));
    ASSERT_TRUE(WaitForQueuedPosts(port, 1));

    std::thread stopper([&] { app.reset(); });
    const auto stopAt = steady_clock::now();
    EXPECT_EQ(idle.ReadResponse().status, 0) << "the idle kept-alive connection is closed";
    EXPECT_LT(steady_clock::now() - stopAt, seconds(60)) << "closed by the stop, not by a timeout";

    faults.Hold(false);
    for (RawHttp* connection : {&inCommit, &queued}) {
        HttpResponse answer = connection->ReadResponse();
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "Done");
        EXPECT_EQ(answer.headers["connection"], "close");
    }
    stopper.join();

    // Both posts are in the store.
    score_server::ServerApp reopened(config);
    const std::string races = PostOnce(reopened.Port(), "/GetDataMultiplayerKV.php", BoardQuery()).body;
    EXPECT_EQ(races, "Ann;Null;3\nAnn;Null;3") << "both posts were committed before the stop ended";
}

TEST(Drain, SigtermEndsTheProcessWithinTheDrainTimeDespiteSlowClients) {
    TempDir dir;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--drain-timeout", "2",
                          "--request-timeout", "60"});
    RawHttp idle(server.port()), halfway(server.port());
    ASSERT_EQ(idle.Post("/GetMissions.php", Form({{"table", "MissionsZelo"}})).status, 200);
    halfway.SendBytes("POST /GetScoreKV.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\ntable=");
    std::this_thread::sleep_for(100ms);  // the server has begun reading the half request
    EXPECT_EQ(server.Terminate(seconds(20)), 0) << "the process ended cleanly once the drain time ran out";
}

}  // namespace
}  // namespace server_test
