// One client, or a fault in the code, must not hold the server down: slow and silent clients are
// dropped, the connection cap and a lack of file descriptors are survived, exceptions are answered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "faulty_store.h"
#include "server_app.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using namespace std::chrono;

// A bare loopback connection, for clients that misbehave below the level of HTTP.
class Socket {
public:
    explicit Socket(unsigned short port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Socket() { ::close(fd_); }
    bool connected() const { return connected_; }
    bool Send(const std::string& bytes) { return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    // True once the server closed its side (a read ends), within `wait`.
    bool ClosedWithin(milliseconds wait) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
        char byte;
        return ::recv(fd_, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int fd_;
    bool connected_ = false;
};

// Sends one header byte every 100 ms until the server hangs up; how long that took.
seconds::rep SecondsUntilDropped(Socket& client, seconds giveUp) {
    const auto start = steady_clock::now();
    client.Send("POST /GetScoreKV.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    while (steady_clock::now() - start < giveUp) {
        if (client.ClosedWithin(100ms) || !client.Send("a")) return duration_cast<seconds>(steady_clock::now() - start).count();
    }
    return giveUp.count() + 1;
}

TEST(Robustness, SlowAndSilentClientsAreDroppedWhileOthersAreServed) {
    TempDir dir;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--request-timeout", "1"});
    Socket slow(server.port()), silent(server.port());
    ASSERT_TRUE(slow.connected() && silent.connected());
    std::thread trickle([&] { EXPECT_LE(SecondsUntilDropped(slow, seconds(30)), 10) << "a trickling client is dropped"; });
    EXPECT_TRUE(silent.ClosedWithin(seconds(10))) << "a client that sends nothing is dropped";
    // Meanwhile a real client is answered on time.
    EXPECT_EQ(PostOnce(server.port(), "/GetScoreKV.php", BoardQuery()).status, 200);
    trickle.join();
}

TEST(Robustness, ConnectionsBeyondTheCapAreClosedAndTheServerRecovers) {
    TempDir dir;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--max-connections", "3"});
    std::vector<std::unique_ptr<RawHttp>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawHttp>(server.port()));
        ASSERT_EQ(held.back()->Post("/GetScoreKV.php", BoardQuery()).status, 200);
    }
    EXPECT_EQ(PostOnce(server.port(), "/GetScoreKV.php", BoardQuery()).status, 0) << "the fourth is closed unanswered";
    held.clear();
    int status = 0;
    for (int i = 0; i < 200 && status != 200; ++i) {
        std::this_thread::sleep_for(10ms);  // the server notices the closed connections
        status = PostOnce(server.port(), "/GetScoreKV.php", BoardQuery()).status;
    }
    EXPECT_EQ(status, 200);
}

double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) system = std::stoll(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVIK_CHECKED_BUILD 1
#endif
#endif

TEST(Robustness, RunningOutOfFileDescriptorsBacksOffInsteadOfSpinning) {
#ifdef ZORVIK_CHECKED_BUILD
    // The checker's runtime probes memory and starts its symbolizer through descriptors of its own;
    // starved of them it reports every virtual call as a bad type. The plain build runs this test.
    GTEST_SKIP() << "needs a process without the sanitizer runtime";
#endif
    TempDir dir;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--threads", "1"});
    const pid_t pid = server.pid();
    size_t open = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) ++open;
    rlimit original{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &original), 0);
    rlimit tight = original;
    tight.rlim_cur = open + 2;  // room for two connections, then accept fails with EMFILE
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &tight, nullptr), 0);

    std::vector<std::unique_ptr<Socket>> flood;
    for (int i = 0; i < 10; ++i) flood.push_back(std::make_unique<Socket>(server.port()));  // wait in the backlog
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(1s);
    EXPECT_LT(CpuSeconds(pid) - before, 0.5) << "an accept that keeps failing must not spin a core";

    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &original, nullptr), 0);
    flood.clear();
    EXPECT_EQ(PostOnce(server.port(), "/GetScoreKV.php", BoardQuery()).status, 200) << "served again once descriptors are free";
}

TEST(Robustness, AnExceptionInARequestIsAnswered500AndTheServerGoesOn) {
    TempDir dir;
    StoreFaults faults;
    score_server::ServerApp app(InProcessConfig(dir),
                                FaultySqliteStore(dir.path(), faults),
                                nullptr, nullptr);
    faults.throwOnRead = true;
    RawHttp connection(app.Port());
    HttpResponse failed = connection.Post("/GetScoreKV.php", BoardQuery());
    EXPECT_EQ(failed.status, 500);
    faults.throwOnRead = false;
    faults.storeDown = true;
    EXPECT_EQ(connection.Post("/GetScoreKV.php", BoardQuery()).status, 503) << "a store that fails answers 503";
    faults.storeDown = false;
    HttpResponse next = connection.Post("/GetScoreKV.php", BoardQuery());
    EXPECT_EQ(next.status, 200) << "the same connection is served again";
    EXPECT_EQ(next.body, "null");
}

}  // namespace
}  // namespace server_test
