// The server object run in-process: the injected clock and the room upgrade seam.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "clock.h"
#include "room_upgrade.h"
#include "server_app.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using namespace std::chrono;

TEST(ServerApp, MissionsFollowTheInjectedClock) {
    TempDir dir;
    // The clock starts at 23:00 on 1 May and moves to 00:01 on 2 May, so only 61 minutes pass but
    // the date changes.
    score_server::FixedClock clock(sys_days{year{2026} / 5 / 1} + hours{23});
    score_server::ServerApp app(InProcessConfig(dir), &clock);
    const std::string missions = Form({{"table", "MissionsZelo"}});
    std::string first = PostOnce(app.Port(), "/GetMissions.php", missions).body;
    // The reply opens with eight date digits and a semicolon, nine characters in all.
    EXPECT_EQ(first.substr(0, 9), "20260501;");
    clock.Set(sys_days{year{2026} / 5 / 2} + minutes{1});
    std::string next = PostOnce(app.Port(), "/GetMissions.php", missions).body;
    EXPECT_EQ(next.substr(0, 9), "20260502;");
    EXPECT_NE(next, first);
}

// Stands in for the room service: records the upgrade it was handed.
class RecordingRoom : public score_server::RoomUpgrade {
public:
    // The socket is taken by value and not stored, so the connection closes once the call is over;
    // open_ keeps what was seen before that.
    void Accept(boost::asio::ip::tcp::socket socket,
                boost::beast::http::request<boost::beast::http::string_body> request) override {
        std::lock_guard lock(mutex_);
        target_ = std::string(request.target());
        open_ = socket.is_open();
        done_.notify_all();
    }
    bool WaitForUpgrade(std::string* target) {
        std::unique_lock lock(mutex_);
        // The predicate also covers an upgrade that arrived before the wait began, when the
        // notification has already passed. After ten seconds without one the result is false and
        // the target stays empty.
        bool got = done_.wait_for(lock, seconds(10), [this] { return !target_.empty(); });
        *target = target_;
        return got && open_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    // Empty means that no upgrade has arrived yet; guarded by mutex_ like open_.
    std::string target_;
    bool open_ = false;
};

// A complete WebSocket handshake, sent as raw bytes because Post can only build form requests.
const char* kUpgrade =
    "GET /room HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

TEST(ServerApp, RoomUpgradeIsHandedToThePluggedInService) {
    TempDir dir;
    // Declared before app and so destroyed after it: the room outlives the server that is given
    // its address.
    RecordingRoom room;
    score_server::ServerApp app(InProcessConfig(dir), nullptr, &room);
    RawHttp connection(app.Port());
    connection.SendBytes(kUpgrade);
    std::string target;
    EXPECT_TRUE(room.WaitForUpgrade(&target));
    EXPECT_EQ(target, "/room");
}

// The same handshake, with no room passed to the constructor, must get an ordinary HTTP reply.
TEST(ServerApp, RoomPathWithoutRoomServiceIsNotFound) {
    TempDir dir;
    score_server::ServerApp app(InProcessConfig(dir));
    RawHttp connection(app.Port());
    connection.SendBytes(kUpgrade);
    EXPECT_EQ(connection.ReadResponse().status, 404);
}

}  // namespace
}  // namespace server_test
