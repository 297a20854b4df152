// The room service and the game's room client together, over loopback.
#include <gtest/gtest.h>

#include <algorithm>

#include "room_fixture.h"

namespace race_test {
namespace {

using Kind = engine::RoomEvent::Kind;
using engine::RoomCallTarget;

// Two players in one room: the first made it (the master), the second joined at random.
struct TwoInRoom : ::testing::Test {
    // Declared before the players, so it is running when they are built and is destroyed after
    // them.
    RoomServer server;
    Player host{server}, guest{server};
    void SetUp() override {
        Connect(host);
        Connect(guest);
        ASSERT_TRUE(host.client.createRoom("", 2));
        ASSERT_TRUE(PumpUntil({&host}, [&] { return host.client.inRoom(); }));
        ASSERT_TRUE(guest.client.joinRandomRoom());
        // Both sides are polled because each learns of the join through its own client: the guest
        // that it is in, the host that the count is now 2.
        ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.client.inRoom() && host.client.playerCount() == 2; }));
    }
};

TEST(RoomService, AnotherGameVersionIsRefusedWithItsReason) {
    RoomServer server;
    Player old(server);
    old.client.connect("v0.9");
    ASSERT_TRUE(PumpUntil({&old}, [&] { return old.Heard(Kind::connectionFailed) != nullptr; }));
    EXPECT_NE(old.Heard(Kind::connectionFailed)->text.find("v0.9 is not served here"), std::string::npos)
        << old.Heard(Kind::connectionFailed)->text;
    EXPECT_FALSE(old.client.isConnected());
}

TEST(RoomService, RandomJoinWithNoRoomSaysSoAndTheServiceNamesACreatedRoom) {
    RoomServer server;
    Player p(server);
    Connect(p);
    ASSERT_TRUE(p.client.joinRandomRoom());
    ASSERT_TRUE(PumpUntil({&p}, [&] { return p.Heard(Kind::joinRandomFailed) != nullptr; }));
    EXPECT_EQ(p.Heard(Kind::joinRandomFailed)->text, "no room");
    // A failed random join leaves the player connected and in the lobby, so it can create a room
    // straight away.
    EXPECT_TRUE(p.client.insideLobby());
    ASSERT_TRUE(p.client.createRoom("", 2));
    ASSERT_TRUE(PumpUntil({&p}, [&] { return p.client.inRoom(); }));
    EXPECT_TRUE(p.Heard(Kind::createdRoom));
    // rfind with position 0 can match only at the start, so this tests for the prefix. The part
    // after it is chosen by the service and is not fixed here.
    EXPECT_EQ(p.client.roomName().rfind("Room-", 0), 0u) << p.client.roomName();
    EXPECT_TRUE(p.client.isMasterClient());
    EXPECT_EQ(p.client.maxPlayers(), 2);
}

TEST(RoomService, TwoPlayersWhoseRandomJoinsBothFailMeetInOneRoom) {
    RoomServer server;
    Player a(server), b(server);
    Connect(a);
    Connect(b);
    a.client.joinRandomRoom();
    b.client.joinRandomRoom();
    // Both failures must be in before either player creates a room. Otherwise one random join
    // could find the other's room, and the case of two creators would not be tested.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Heard(Kind::joinRandomFailed) && b.Heard(Kind::joinRandomFailed); }));
    a.client.createRoom("", 2);
    b.client.createRoom("", 2);
    // Both ask for a new unnamed room, yet each must end up seeing two players: the two requests
    // have to lead to one shared room instead of two rooms with one waiting player each.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.client.playerCount() == 2 && b.client.playerCount() == 2; }));
    EXPECT_EQ(a.client.roomName(), b.client.roomName());
    // Two booleans that differ mean exactly one master.
    EXPECT_NE(a.client.isMasterClient(), b.client.isMasterClient());
}

TEST(RoomService, NamedRoomsRefuseADuplicateNameAFullRoomAndAClosedRoom) {
    RoomServer server;
    Player a(server), b(server), c(server);
    for (Player* p : {&a, &b, &c}) Connect(*p);
    a.client.createRoom("Race", 2);
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.inRoom(); }));
    b.client.createRoom("Race", 2);
    ASSERT_TRUE(PumpUntil({&b}, [&] { return b.Heard(Kind::createRoomFailed) != nullptr; }));
    EXPECT_EQ(b.Heard(Kind::createRoomFailed)->text, "room name taken");

    // Looks at the latest event only. Heard returns the first match, so after c's first refusal it
    // would keep returning "room full" for the later attempts.
    auto failure = [](const Player& p) { return !p.heard.empty() && p.heard.back().kind == Kind::joinRoomFailed; };
    b.client.joinRoom("Race");
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.client.inRoom(); }));
    c.client.joinRoom("Race");
    ASSERT_TRUE(PumpUntil({&c}, [&] { return failure(c); }));
    EXPECT_EQ(c.heard.back().text, "room full");

    a.client.closeRoom();
    // With b gone the room has a free place again, so the next refusal can come only from its
    // being closed and not from its being full.
    b.client.leaveRoom();
    // The close has no answer; give it time to land before the next join.
    PumpUntil({&a, &b}, [] { return false; }, std::chrono::milliseconds(200));
    // The old refusal is still the last event; left in place it would end the next wait at once
    // with the wrong text.
    c.heard.clear();
    c.client.joinRoom("Race");
    ASSERT_TRUE(PumpUntil({&c}, [&] { return failure(c); }));
    EXPECT_EQ(c.heard.back().text, "room closed");
    c.heard.clear();
    c.client.joinRoom("Nowhere");
    ASSERT_TRUE(PumpUntil({&c}, [&] { return failure(c); }));
    EXPECT_EQ(c.heard.back().text, "no such room");
}

TEST(RoomService, TheLobbyListsRoomsWithPlayersAndPlaces) {
    RoomServer server;
    // Players are held by pointer because each client keeps the address of its own player's
    // preferences, which must not move when the vector grows.
    std::vector<std::unique_ptr<Player>> hosts;
    for (int i = 0; i < 12; ++i) {
        hosts.push_back(std::make_unique<Player>(server));
        Connect(*hosts.back());
        hosts.back()->client.createRoom("Room" + std::to_string(i), 2);
    }
    std::vector<Player*> all;
    for (auto& h : hosts) all.push_back(h.get());
    // The watcher connects only after all twelve hosts are inside their rooms, so a short list
    // cannot be due to a room still being made.
    ASSERT_TRUE(PumpUntil(all, [&] {
        for (Player* p : all)
            if (!p->client.inRoom()) return false;
        return true;
    }));
    Player watcher(server);
    Connect(watcher);
    ASSERT_TRUE(PumpUntil({&watcher}, [&] { return watcher.client.roomList().size() == 12; }));
    // Rooms made on different I/O threads at once may be listed in either order.
    const auto& rooms = watcher.client.roomList();
    auto room0 = std::find_if(rooms.begin(), rooms.end(), [](const engine::RoomInfo& r) { return r.name == "Room0"; });
    ASSERT_NE(room0, rooms.end());
    // Places are listed separately from players: the host alone counts as 1 of 2, and the room is
    // still open to a second.
    EXPECT_EQ(room0->playerCount, 1);
    EXPECT_EQ(room0->maxPlayers, 2);
    EXPECT_TRUE(room0->open);
}

TEST_F(TwoInRoom, CallsCarryTheSenderNumberTheServiceStamped) {
    // The guest claims to be someone else in its arguments; only the stamp counts.
    guest.client.call(1, "SendStartGame", RoomCallTarget::all, {"from=1"});
    // The target `all` includes the sender, so the guest must hear its own call come back too.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] {
        return host.Heard(Kind::call, "SendStartGame") && guest.Heard(Kind::call, "SendStartGame");
    }));
    // The argument claims number 1, but the call must carry the guest's own number. The second
    // check makes sure this number is not the master's, so the two cannot agree by accident.
    EXPECT_EQ(host.Heard(Kind::call, "SendStartGame")->call.sender, guest.client.localPlayer());
    EXPECT_NE(host.Heard(Kind::call, "SendStartGame")->call.sender, host.client.masterClient());
}

TEST_F(TwoInRoom, CallsReachOthersTheMasterOrAllAndCarryBytes) {
    // The zero byte in the middle and the values above 0x7f would be cut or altered if the payload
    // were handled as text.
    const std::vector<std::uint8_t> jpeg{0xff, 0xd8, 0x00, 0x01, 0xff, 0xd9};
    guest.client.call(1, "AskJoinRoom", RoomCallTarget::master, {"Bob"});
    host.client.call(1, "SendSyncAvatar", RoomCallTarget::others, {}, jpeg);
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] {
        return host.Heard(Kind::call, "AskJoinRoom") && guest.Heard(Kind::call, "SendSyncAvatar");
    }));
    EXPECT_EQ(host.Heard(Kind::call, "AskJoinRoom")->call.args, std::vector<std::string>{"Bob"});
    EXPECT_EQ(guest.Heard(Kind::call, "SendSyncAvatar")->call.bytes, jpeg);
    // Neither call may reach its own sender or go past its target. The guest asked for the master
    // only and the host for the others only, so each call has exactly one hearer in a room of two.
    EXPECT_FALSE(guest.Heard(Kind::call, "AskJoinRoom")) << "sent to the master only";
    EXPECT_FALSE(host.Heard(Kind::call, "SendSyncAvatar")) << "sent to the others only";
}

TEST_F(TwoInRoom, ASpawnReachesTheOtherPlayerWithItsViewNumber) {
    // The number is allocated on the host's side before the spawn is sent. The guest must receive
    // the same one, so that both games mean the same object by it.
    const int view = host.client.allocateViewId();
    host.client.spawn("PreSyncServer", view);
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.Heard(Kind::spawn) != nullptr; }));
    EXPECT_EQ(guest.Heard(Kind::spawn)->text, "PreSyncServer");
    EXPECT_EQ(guest.Heard(Kind::spawn)->view, view);
    EXPECT_EQ(guest.Heard(Kind::spawn)->player, host.client.localPlayer());
}

TEST_F(TwoInRoom, SpawnsBeyondTheCapEndTheConnection) {
    // One more than the cap: 16 spawns are relayed and the 17th ends the host's connection.
    for (int i = 0; i < 17; ++i) host.client.spawn("PreSyncServer", host.client.allocateViewId());
    // The guest hears the host leave after every spawn the room relayed before it, in order.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] {
        return host.Heard(Kind::disconnected) != nullptr && guest.Heard(Kind::otherPlayerLeft) != nullptr;
    }));
    EXPECT_NE(host.Heard(Kind::disconnected)->text.find("too many objects"), std::string::npos);
    int spawns = 0;
    // Adds 1 for each spawn event. The count is final because the wait above ended on the host's
    // leaving, which arrives after the last relayed spawn.
    for (const auto& e : guest.heard) spawns += e.kind == Kind::spawn;
    EXPECT_EQ(spawns, 16);
}

TEST_F(TwoInRoom, TheMasterLeavingHandsTheRoleToTheOther) {
    host.client.leaveRoom();
    // Leaving a room is not disconnecting: the host hears that it left and is back in the lobby,
    // while the guest hears that the other player is gone and takes over as master.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.Heard(Kind::otherPlayerLeft) && host.Heard(Kind::leftRoom); }));
    EXPECT_TRUE(guest.client.isMasterClient());
    EXPECT_EQ(guest.client.playerCount(), 1);
    EXPECT_TRUE(host.client.insideLobby());
}

// Only the host is in the pump list, so the guest's client is not polled although its connection
// was never closed. The fixture's ping timeout of 600 ms has to run out first, which fits well
// within the 4000 ms limit.
TEST_F(TwoInRoom, ASilentPlayerIsNoticedByPingTimeoutAndTheRoomToldItLeft) {
    // The guest's frame loop stops: nothing answers the server's pings any more.
    ASSERT_TRUE(PumpUntil({&host}, [&] { return host.Heard(Kind::otherPlayerLeft) != nullptr; },
                          std::chrono::milliseconds(4000)));
    EXPECT_TRUE(host.client.isMasterClient());
}

TEST_F(TwoInRoom, AFloodIsCutOffAtTheRateLimit) {
    // All 400 calls are made without a poll in between, so they form one burst. The sender is told
    // the reason, and the host sees only that the other player left.
    for (int i = 0; i < 400; ++i) guest.client.call(1, "SendImage", RoomCallTarget::others, {});
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.Heard(Kind::disconnected) != nullptr; }));
    EXPECT_NE(guest.Heard(Kind::disconnected)->text.find("rate limit"), std::string::npos)
        << guest.Heard(Kind::disconnected)->text;
    EXPECT_TRUE(PumpUntil({&host}, [&] { return host.Heard(Kind::otherPlayerLeft) != nullptr; }));
}

TEST_F(TwoInRoom, AnOversizedMessageEndsTheConnection) {
    // The payload is 102400 bytes. The host must not receive the call at all; what it hears
    // instead is that the guest left, since the sender's connection ends.
    guest.client.call(1, "SendImage", RoomCallTarget::others, {}, std::vector<std::uint8_t>(100 * 1024, 7));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.Heard(Kind::disconnected) != nullptr; }));
    EXPECT_FALSE(host.Heard(Kind::call, "SendImage"));
    EXPECT_TRUE(PumpUntil({&host}, [&] { return host.Heard(Kind::otherPlayerLeft) != nullptr; }));
}

}  // namespace
}  // namespace race_test
