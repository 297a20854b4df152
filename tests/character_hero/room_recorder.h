/*
 * Fakes the room service for tests: questions about the room get fixed answers, requests to create
 * or join one are refused, and calls to leaveRoom are counted. The constructor puts the object
 * into the platform services and the destructor restores the earlier client, so nested recorders
 * must be destroyed in reverse order of creation.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/net/room_client.h"
#include "platform/platform_services.h"

namespace hero_test {

// A room client that is always in a two-player room and notes what it was asked; installed in the
// platform services for the life of the object.
struct RoomRecorder final : engine::RoomClient {
    int leaves = 0;
    // Stays empty; roomList returns a reference, so the list has to live as long as the object.
    std::vector<engine::RoomInfo> none;
    engine::RoomClient* previous;
    // The initializer saves the old client before the body overwrites the pointer.
    RoomRecorder() : previous(engine::services().room) { engine::services().room = this; }
    ~RoomRecorder() override { engine::services().room = previous; }
    void connect(const std::string&) override {}
    void disconnect() override {}
    void forgetBestRegion() override {}
    bool isConnected() const override { return true; }
    bool insideLobby() const override { return false; }
    bool inRoom() const override { return true; }
    std::string roomName() const override { return "Room"; }
    int playerCount() const override { return 2; }
    int maxPlayers() const override { return 2; }
    int localPlayer() const override { return 1; }
    // Equal to localPlayer, so the local player is the host.
    int masterClient() const override { return 1; }
    const std::vector<engine::RoomInfo>& roomList() const override { return none; }
    int pingMs() const override { return 0; }
    bool createRoom(const std::string&, int) override { return false; }
    bool joinRoom(const std::string&) override { return false; }
    bool joinRandomRoom() override { return false; }
    // Counts first and then compares, so the first call already gives 1 > 0 and reports success.
    bool leaveRoom() override { return ++leaves > 0; }
    void closeRoom() override {}
    int allocateViewId() override { return 1001; }
    void spawn(const std::string&, int) override {}
    void call(int, const std::string&, engine::RoomCallTarget, const std::vector<std::string>&,
              std::span<const std::uint8_t>) override {}
    void poll() override {}
    std::vector<engine::RoomEvent> takeEvents() override { return {}; }
};

}  // namespace hero_test
