// The real game scene racing a second room client over the real room service.
#include <gtest/gtest.h>

#include <thread>

#include "character/hero_controller.h"
#include "game_fixture.h"
#include "online/avatar_loader.h"
#include "online/message_find_opponent.h"
#include "online/message_network.h"
#include "platform/ui/ui_text_input.h"
#include "online/network_magnager.h"
#include "online/run_effect_view_enemy.h"
#include "platform/services/screen_capture.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "room_fixture.h"

namespace race_test {
namespace {

using Kind = engine::RoomEvent::Kind;
using engine::RoomCallTarget;

// Puts two clients on one room server: game serves the real scene through the engine's services,
// and opponent is played by the test, which sends the other side's calls itself. Tests advance
// both through Step, since neither side gets its network events without being polled.
class RaceGame : public GameFixture {
protected:
    RaceGame() : game([this] { return server->Base(); }, &store), opponent(*server) {
        engine::services().room = &game;
        // These counters are static, so they are zeroed for the exact counts the tests expect.
        Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        Modules::totalWin = Modules::bonusWin = 0;
    }

    // One frame of the game, the opponent's client polled on either side of it. Network replies come
    // in wall time, so a step waits a little for them.
    void Step() {
        // Polled before the frame, so that what has arrived for the game can take effect within
        // this same step.
        game.poll();
        Frame();
        opponent.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last step. At 60 frames a second the default limit is 20 seconds of game
    // time.
    template <class Done>
    bool StepUntil(Done done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Gives no number while the counter is missing or hidden, so a test can wait for "3" before
    // the counter exists.
    std::string CountText() {
        auto* find = Page()->findOpponentsBox->get<MessageFindOpponent>();
        engine::SceneObject* number = find->numLoading.get();
        if (!number || !number->shown()) return "";
        return number->getInChildren<engine::UiText>(true)->text;
    }
    RunEffectViewEnemy* Race() { return Modules::panelViewEnemy->get<RunEffectViewEnemy>(); }
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    void TapOnline() {
        TapPixel(CenterOf("Online"));
        ASSERT_TRUE(Page()->findOpponentsBox->shown());
    }

    // Declared before the two clients, because opponent is built from *server and members are
    // initialised in order of declaration. Destruction runs the other way, so the clients go
    // first.
    std::unique_ptr<RoomServer> server = std::make_unique<RoomServer>();
    engine::BeastRoomClient game;
    Player opponent;
};

// The opponent hosts; the game joins at random and follows the host's handshake.
TEST_F(RaceGame, GuestJoinsCountsDownFollowsTheHandshakeAndWinsWhenTheHostLeaves) {
    TutorialDone();
    BootToMenu();
    // The opponent's room must exist before the game taps Online; with no room to join, the game
    // would make its own and become the host.
    Connect(opponent);
    opponent.client.createRoom("", 2);
    // Pumps the opponent alone; the game's scene does not advance while the room is being made.
    ASSERT_TRUE(PumpUntil({&opponent}, [&] { return opponent.client.inRoom(); }));

    TapOnline();
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "AskJoinRoom") != nullptr; }));
    EXPECT_EQ(opponent.Heard(Kind::call, "AskJoinRoom")->call.args, std::vector<std::string>{Modules::namePlayOnline});
    // The host answers with all names in one argument, split by semicolons and with the host
    // first. The game takes over that order in listNamePlayer.
    opponent.client.call(1, "SendJoinRoom", RoomCallTarget::others, {"Host;" + Modules::namePlayOnline});
    ASSERT_TRUE(StepUntil([&] { return Modules::listNamePlayer.size() == 2; }));
    EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{"Host", Modules::namePlayOnline}));

    // The countdown: 3 as soon as the room is full, then one number a second.
    ASSERT_TRUE(StepUntil([&] { return CountText() == "3"; }));
    int frame = 0;  // frames since "3" appeared; a second is 60 of them
    for (const char* next : {"2", "1", "0"}) {
        // Checks each change within three frames of its second. For "2", 57 frames run and the
        // text must not have changed, then 6 more pass and it must have. The count then stands at
        // 63, so the next round aims at 120 and runs 54 frames before its first check. Aiming at
        // multiples of 60 keeps the error from adding up.
        const int second = (frame / 60 + 1) * 60;
        Steps(second - 3 - frame);
        EXPECT_NE(CountText(), next) << "too early for " << next;
        Steps(6);
        frame = second + 3;
        EXPECT_EQ(CountText(), next);
    }
    EXPECT_NE(opponent.Heard(Kind::call, "SendNullAvatar"), nullptr) << "a player without an avatar says so";

    // The host's handshake: its view object, then SendSyncServer; the guest answers with its own.
    const int hostView = opponent.client.allocateViewId();
    // The view object is spawned before the call, in the same order the test expects from the
    // guest's answer.
    opponent.client.spawn("PreSyncServer", hostView);
    opponent.client.call(1, "SendSyncServer", RoomCallTarget::others, {});
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "SendSyncClient") != nullptr; }));
    // Checked without waiting: the guest spawns its view before it calls SendSyncClient, so once
    // the call has been heard the spawn must have been heard as well.
    ASSERT_NE(opponent.Heard(Kind::spawn), nullptr) << "the guest's view object comes before its answer";
    EXPECT_EQ(opponent.Heard(Kind::spawn)->text, "PreSyncClient");
    // The game's scene holds both view objects, the host's and its own.
    EXPECT_NE(rt.find("PreSyncServer(Clone)"), nullptr);
    EXPECT_NE(rt.find("PreSyncClient(Clone)"), nullptr);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "nothing starts before SendStartGame";

    // Sent to all, as the host does it: the service returns the call to its sender as well, so
    // both sides start on the same message.
    opponent.client.call(1, "SendStartGame", RoomCallTarget::all, {});
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }));
    EXPECT_TRUE(Modules::startViewOnline);
    EXPECT_FALSE(Page()->findOpponentsBox->shown());
    ASSERT_TRUE(StepUntil([] { return Modules::panelViewEnemy->shown(); }, 600)) << "the race panel replaces the rival";

    // The host crashes: it leaves the room, and the one still running wins.
    opponent.client.leaveRoom();
    // statusRun is the sign that the race has been decided; the result fields are read only after
    // it.
    ASSERT_TRUE(StepUntil([&] { return Race()->statusRun; }));
    EXPECT_TRUE(Race()->mesWin);
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::totalWin, 1);
    ASSERT_TRUE(StepUntil([] { return Modules::resultOnlineBox->shown(); }, 300));
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(Modules::statusGame, StatusGame::stop) << "the winner's hero stops";
    // An assertion rather than an expectation, since the next line goes through the handle.
    ASSERT_TRUE(Race()->modelResultOnline) << "the hero's winning figure stands on the result screen";
    EXPECT_TRUE(Race()->modelResultOnline->shown());
    EXPECT_FALSE(game.inRoom());

    TapPixel(CenterOf("ButtonOkay"));
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::menu && !Modules::resultOnlineBox->shown(); }));
}

// The game hosts: a guest cannot pass itself off as the host, and the host loses when it crashes.
TEST_F(RaceGame, HostIgnoresSpoofedHostCallsDrivesTheHandshakeAndLosesWhenItCrashes) {
    // The opponent connects but makes no room, so the game's random join finds nothing and the
    // game ends up as the host. The opponent then plays the guest's half of the handshake.
    TutorialDone();
    BootToMenu();
    Connect(opponent);
    TapOnline();
    ASSERT_TRUE(StepUntil([&] { return game.inRoom(); })) << "no room found, so the game made one";
    EXPECT_TRUE(game.isMasterClient());
    opponent.client.joinRandomRoom();
    ASSERT_TRUE(StepUntil([&] { return opponent.client.inRoom(); }));
    // A guest asks the master only; the answer comes back as SendJoinRoom with the names of both
    // players.
    opponent.client.call(1, "AskJoinRoom", RoomCallTarget::master, {""});
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "SendJoinRoom") != nullptr; }));
    EXPECT_EQ(opponent.Heard(Kind::call, "SendJoinRoom")->call.args,
              std::vector<std::string>{Modules::namePlayOnline + ";"}) << "an empty race name still joins";

    // Host-only calls from the guest: ignored.
    opponent.client.call(1, "SendKickPlayer", RoomCallTarget::others, {Modules::namePlayOnline});
    opponent.client.call(1, "SendStartGame", RoomCallTarget::all, {});
    opponent.client.call(1, "SendJoinRoom", RoomCallTarget::others, {"Mallory"});
    // Half a second for the calls to arrive. It has to stay well below the three-second countdown,
    // after which the host goes on by itself.
    Steps(30);
    EXPECT_TRUE(game.inRoom());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{Modules::namePlayOnline, ""}));

    // At 0 the host closes the room, spawns its view and asks the guest to sync.
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "SendSyncServer") != nullptr; }, 400));
    ASSERT_NE(opponent.Heard(Kind::spawn), nullptr);
    EXPECT_EQ(opponent.Heard(Kind::spawn)->text, "PreSyncServer");
    EXPECT_EQ(opponent.Heard(Kind::call, "SendStartGame")->call.sender, opponent.client.localPlayer())
        << "only the guest's own spoofed start so far";
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "the host waits for the guest's answer";
    // The guest's answer, again the view first and then the call. Only this lets the host send
    // SendStartGame.
    opponent.client.spawn("PreSyncClient", opponent.client.allocateViewId());
    opponent.client.call(1, "SendSyncClient", RoomCallTarget::master, {});
    // Both get the host's SendStartGame from the service: the two runs start together.
    ASSERT_TRUE(StepUntil([&] {
        // The sender has to be compared here: the opponent has already heard its own SendStartGame
        // come back, so the name alone would not prove that the host started the race.
        for (const auto& e : opponent.heard)
            if (e.kind == Kind::call && e.call.name == "SendStartGame" && e.call.sender == game.localPlayer()) return true;
        return false;
    }));
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play; }));
    ASSERT_TRUE(StepUntil([] { return Modules::panelViewEnemy->shown(); }, 600));

    // A crash in a race offers no revival: the room is left, the race lost.
    HeroController::Main()->ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::otherPlayerLeft) != nullptr; }, 300));
    // Checked once the opponent has seen the game leave, so the crash has been dealt with by then.
    EXPECT_FALSE(Modules::mesSaveMeBox->shown());
    ASSERT_TRUE(StepUntil([&] { return Race()->statusRun; }));
    EXPECT_FALSE(Race()->mesWin);
    EXPECT_EQ(Modules::loseNow, 1);
    ASSERT_TRUE(StepUntil([] { return Modules::resultOnlineBox->shown(); }, 300));
}

TEST_F(RaceGame, LosingTheOwnConnectionInARaceCountsABreakAndALoss) {
    TutorialDone();
    BootToMenu();
    Connect(opponent);
    opponent.client.createRoom("", 2);
    ASSERT_TRUE(PumpUntil({&opponent}, [&] { return opponent.client.inRoom(); }));
    TapOnline();
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "AskJoinRoom") != nullptr; }));
    opponent.client.spawn("PreSyncServer", opponent.client.allocateViewId());
    // The host's calls go out back to back, without waiting for SendSyncClient; this test needs
    // only a running race, not the handshake's details.
    opponent.client.call(1, "SendSyncServer", RoomCallTarget::others, {});
    opponent.client.call(1, "SendStartGame", RoomCallTarget::all, {});
    ASSERT_TRUE(StepUntil([] { return Modules::statusGame == StatusGame::play && Modules::panelViewEnemy->shown(); }));

    // Leaves the pointer empty, so nothing after this line may use *server. Both clients live on
    // and are still polled by Step.
    server.reset();  // the service goes away under both players
    ASSERT_TRUE(StepUntil([&] { return Race()->statusRun; }));
    // The break is counted in failNow in addition to the loss, not instead of it.
    EXPECT_EQ(Modules::failNow, 1);
    EXPECT_FALSE(Race()->mesWin);
    EXPECT_EQ(Modules::loseNow, 1);
}

// What the "window" shows: one colour.
struct SolidScreen final : engine::ScreenCapture {
    // Fills a 480 x 800 picture with four bytes a pixel. resize sets every byte to zero, so
    // writing the first and fourth byte of each pixel gives an opaque red with green and blue at
    // 0.
    engine::Image capture() override {
        engine::Image image;
        image.width = 480;
        image.height = 800;
        image.pixels.resize(480u * 800u * 4u);
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = 250;
            image.pixels[i + 3] = 255;
        }
        return image;
    }
};

TEST_F(RaceGame, EachSideSendsItsLiveViewAndShowsOnlyTheOpponents) {
    SolidScreen screen;
    // The services keep only a pointer to this local object, so it is taken out again at the end
    // of the test.
    engine::services().screen = &screen;
    TutorialDone();
    BootToMenu();
    Connect(opponent);
    opponent.client.createRoom("", 2);
    ASSERT_TRUE(PumpUntil({&opponent}, [&] { return opponent.client.inRoom(); }));
    TapOnline();
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "AskJoinRoom") != nullptr; }));
    const int hostView = opponent.client.allocateViewId();
    opponent.client.spawn("PreSyncServer", hostView);
    opponent.client.call(1, "SendSyncServer", RoomCallTarget::others, {});
    opponent.client.call(1, "SendStartGame", RoomCallTarget::all, {});
    ASSERT_TRUE(StepUntil([] { return Modules::startViewOnline; }));

    // The game's frames: small JPEGs of its screen on its own view, ten a second.
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "SendImage") != nullptr; }, 120));
    const engine::RoomCall& frame = opponent.Heard(Kind::call, "SendImage")->call;
    // The view number is what ties a picture to a player; it must be the one from the guest's
    // spawn.
    EXPECT_EQ(frame.view, opponent.Heard(Kind::spawn)->view) << "sent on the guest's own view object";
    const engine::Image picture = engine::decodeImage(frame.bytes);
    EXPECT_EQ(picture.width, 60);
    EXPECT_EQ(picture.height, 80);
    // A bound instead of the exact 250, because JPEG does not keep colours exactly.
    EXPECT_GT(picture.pixels[0], 200) << "the screen's colour";
    auto* manager = NetworkMagnager::Find();
    ASSERT_NE(manager, nullptr);
    // A third of a second, long enough for several of the game's pictures to make the round trip.
    Steps(20);  // its own frames come back to it too ("to all")
    EXPECT_FALSE(manager->imageShowLive->object()->shownSelf()) << "a device never shows its own view";

    // The opponent's frame shows in the live view.
    opponent.client.call(hostView, "SendImage", RoomCallTarget::others, {}, frame.bytes);
    ASSERT_TRUE(StepUntil([&] { return manager->imageShowLive->object()->shownSelf(); }, 60));
    EXPECT_NE(manager->imageShowLive->sprite, nullptr);
    engine::services().screen = nullptr;
}

TEST_F(RaceGame, AvatarsTravelAsJpegAndShowInTheMatchmakingBox) {
    TutorialDone();
    BootToMenu();
    // The player's own avatar: the lower-left 128 x 128 of a larger picture.
    engine::Image own;
    own.width = own.height = 200;
    // Opaque white, larger than the 128 x 128 that is sent, so the size checks below show that the
    // picture was cut.
    own.pixels.assign(200u * 200u * 4u, 255);
    Modules::fbMyAvatar = MakeAvatarSprite(own);
    Connect(opponent);
    opponent.client.createRoom("", 2);
    ASSERT_TRUE(PumpUntil({&opponent}, [&] { return opponent.client.inRoom(); }));
    TapOnline();
    ASSERT_TRUE(StepUntil([&] { return opponent.Heard(Kind::call, "SendSyncAvatar") != nullptr; }));
    const engine::Image sent = engine::decodeImage(opponent.Heard(Kind::call, "SendSyncAvatar")->call.bytes);
    EXPECT_EQ(sent.width, 128);
    EXPECT_EQ(sent.height, 128);

    // The opponent returns the bytes it was sent, which saves the test from making a JPEG of its
    // own.
    opponent.client.call(1, "SendSyncAvatar", RoomCallTarget::others, {}, opponent.Heard(Kind::call, "SendSyncAvatar")->call.bytes);
    ASSERT_TRUE(StepUntil([] { return Modules::fbEnemyAvatar != nullptr; }));
    auto* find = Page()->findOpponentsBox->get<MessageFindOpponent>();
    // Compares the sprite itself, so the box must show the very one that was stored and not a
    // second copy.
    EXPECT_EQ(find->enemyAvatar->sprite, Modules::fbEnemyAvatar);
    // Static as well; without this the next test would start with an avatar and send it.
    Modules::fbMyAvatar = nullptr;
}

TEST_F(RaceGame, TheRoomListChecksNamesAndSaysWhyTheServiceRefused) {
    TutorialDone();
    BootToMenu();
    Connect(opponent);
    // Made by the opponent before the list is opened, so that the name is in use when the game
    // asks for it.
    opponent.client.createRoom("Taken", 2);
    ASSERT_TRUE(PumpUntil({&opponent}, [&] { return opponent.client.inRoom(); }));
    TapOnline();
    TapPixel(CenterOf("ButtonRooms"));
    auto* list = Page()->networkBox->get<MessageNetwork>();
    ASSERT_TRUE(StepUntil([&] { return list->contentFullA->shown(); }, 300)) << "the list replaces its loading text";

    // An empty race name: its placeholder turns red for a second and nothing is asked.
    list->inputNamePlay->setText("   ");
    // Read before the tap, as the colour to which the placeholder must return.
    const engine::Color origin = list->inputNamePlay->placeholder->color;
    TapPixel(CenterOf("ButtonCreateRoom"));
    EXPECT_NE(list->inputNamePlay->placeholder->color, origin);
    // Two frames more than a second, so the red has just run out.
    Steps(62);
    EXPECT_EQ(list->inputNamePlay->placeholder->color, origin);
    // Still in the lobby, so the refused input did not create a room.
    EXPECT_TRUE(game.insideLobby());

    // A taken room name: the service refuses and the box says so for a second.
    list->inputNamePlay->setText(" Ann ");
    list->inputNameRoom->setText("Taken");
    TapPixel(CenterOf("ButtonCreateRoom"));
    EXPECT_EQ(Modules::namePlayOnline, "Ann") << "trimmed and kept";
    // The refusal comes from the service, so its arrival has to be waited for; the check on the
    // race name above is made on the spot.
    ASSERT_TRUE(StepUntil([&] { return list->quickMessageBox->shown(); }));
    EXPECT_EQ(list->textContentMessage->text, "Room name already exists, please enter another name!");
    // Five frames past the second for which the message stays.
    Steps(65);
    EXPECT_FALSE(list->quickMessageBox->shown());

    // A free name makes the room and opens the room box.
    list->inputNameRoom->setText("Mine");
    TapPixel(CenterOf("ButtonCreateRoom"));
    ASSERT_TRUE(StepUntil([&] { return Page()->roomBox->shown(); }));
    EXPECT_EQ(game.roomName(), "Mine");
    // The title joins the room's name with the players present and the places: one of two.
    EXPECT_EQ(Page()->roomBox->findDescendant("TextTitleMessage")->get<engine::UiText>()->text, "Mine (1/2)");
}

TEST_F(RaceGame, TheRoomListShowsAtMostTenRooms) {
    TutorialDone();
    BootToMenu();
    // Held by pointer, so each client stays where it is while the vector grows.
    std::vector<std::unique_ptr<Player>> hosts;
    // Two rooms more than the list may show, so the limit really has to cut something off.
    for (int i = 0; i < 12; ++i) {
        hosts.push_back(std::make_unique<Player>(*server));
        Connect(*hosts.back());
        hosts.back()->client.createRoom("Room" + std::to_string(i), 2);
    }
    // All twelve rooms are confirmed before the game asks for the list, so a short list cannot be
    // due to a room still being made.
    for (auto& h : hosts) ASSERT_TRUE(PumpUntil({h.get()}, [&] { return h->client.inRoom(); }));
    TapOnline();
    TapPixel(CenterOf("ButtonRooms"));
    engine::SceneObject* list = rt.find("ContentListRoom");
    ASSERT_NE(list, nullptr);
    auto shownRows = [&] {
        int n = 0;
        // Children that are hidden or already marked as destroyed are not rows the player sees, so
        // they must not count towards the limit.
        for (engine::SceneObject* row : list->children()) n += row->shownSelf() && !row->destroyed() ? 1 : 0;
        return n;
    };
    // Waits for the first row only and then expects all ten at once, so the list has to be filled
    // within a single step.
    ASSERT_TRUE(StepUntil([&] { return shownRows() > 0; }, 600));
    EXPECT_EQ(shownRows(), 10);
    engine::SceneObject* first = nullptr;
    for (engine::SceneObject* row : list->children())
        if (row->shownSelf() && !row->destroyed() && !first) first = row;
    // The first row in child order is the first room made, and its member text has the same form
    // as the room box's title.
    EXPECT_EQ(first->findDescendant("Name")->get<engine::UiText>()->text, "Room0");
    EXPECT_EQ(first->findDescendant("Member")->get<engine::UiText>()->text, "1/2");
}

}  // namespace
}  // namespace race_test
