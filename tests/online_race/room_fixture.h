#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/beast_room_client.h"
#include "platform/services/memory_preference_store.h"
#include "room/room_service.h"
#include "server_app.h"

namespace race_test {

// zorvik-server in this process on a free loopback port, with the room service plugged in. Its ping
// timeout is short so a silent player is noticed within a test.
class RoomServer {
public:
    explicit RoomServer(room_server::RoomOptions options = FastOptions());
    ~RoomServer();
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(app_->Port()); }
    unsigned short Port() const { return app_->Port(); }
    static room_server::RoomOptions FastOptions();

private:
    std::filesystem::path dir_;
    room_server::RoomService rooms_;
    std::unique_ptr<score_server::ServerApp> app_;
};

// One player's room client and everything it heard.
struct Player {
    explicit Player(const RoomServer& server);
    engine::MemoryPreferenceStore preferences;
    engine::BeastRoomClient client;
    std::vector<engine::RoomEvent> heard;
    void Poll();
    // The first event of `kind` heard so far (optionally with that call name), or none.
    const engine::RoomEvent* Heard(engine::RoomEvent::Kind kind, const std::string& call = "") const;
};

// Polls the players until `done` holds, for at most `limit` of wall time; true when it held.
bool PumpUntil(const std::vector<Player*>& players, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// Connects and waits for the lobby.
void Connect(Player& p);

}  // namespace race_test
