/*
 * Hosts the score server and its room service inside the test process, and moves the players'
 * clients forward from the test's own thread. Poll lets one client work and stores its new events
 * in `heard`; PumpUntil polls a list of players in turn and tests a condition after each round. A
 * player left out of that list is not polled during the wait, which tests can use to make it fall
 * silent. Connect is the first step for a player, since rooms are made and joined from the lobby.
 */
#include "room_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <thread>

namespace race_test {

room_server::RoomOptions RoomServer::FastOptions() {
    room_server::RoomOptions o;
    o.pingTimeout = std::chrono::milliseconds(600);
    return o;
}

RoomServer::RoomServer(room_server::RoomOptions options) : rooms_(std::move(options)) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/zorvik-race-XXXXXX";
    dir_ = mkdtemp(pattern);
    score_server::ServerConfig config;
    config.port = 0;
    config.dataDir = dir_;
    config.threads = 2;
    app_ = std::make_unique<score_server::ServerApp>(config, nullptr, &rooms_);
}

RoomServer::~RoomServer() {
    // The app holds a pointer to rooms_, so the room service is stopped first and the app is
    // destroyed while rooms_ still exists. The data directory goes last, when the app is gone.
    rooms_.Stop();
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

// The lambda keeps its own copy of the address, so it holds no reference to the server object.
Player::Player(const RoomServer& server) : client([base = server.Base()] { return base; }, &preferences) {}

void Player::Poll() {
    client.poll();
    // Appending can move the stored events, so a pointer obtained from Heard must not be kept
    // across a Poll.
    for (auto& e : client.takeEvents()) heard.push_back(std::move(e));
}

const engine::RoomEvent* Player::Heard(engine::RoomEvent::Kind kind, const std::string& call) const {
    for (const auto& e : heard)
        if (e.kind == kind && (call.empty() || e.call.name == call)) return &e;
    return nullptr;
}

bool PumpUntil(const std::vector<Player*>& players, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (Player* p : players) p->Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // One last look after the time is up: the condition may have come true during the final sleep
    // or on another thread.
    return done();
}

void Connect(Player& p) {
    p.client.connect("v1.0");
    ASSERT_TRUE(PumpUntil({&p}, [&] { return p.client.insideLobby(); })) << "never reached the lobby";
}

}  // namespace race_test
