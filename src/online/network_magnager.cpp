/*
 * Turns the room service's events and the other device's remote calls into the state of a
 * two-player race. onFrame drains the events into their handlers, while remote calls arrive at
 * onRoomCall. The start is a handshake: the host spawns its view and sends SendSyncServer, the
 * guest answers with a view of its own and SendSyncClient, and the host then sends SendStartGame
 * to both. ResetRoom clears views and names after leaving or losing the connection.
 * Modules::listNamePlayer holds the host's name first and the guest's second.
 */
#include "online/network_magnager.h"

#include "flow/page_main_game.h"
#include "online/avatar_loader.h"
#include "online/message_find_opponent.h"
#include "online/message_network.h"
#include "online/message_room.h"
#include "online/run_effect_view_enemy.h"
#include "online/send_view_enemy_new.h"
#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/net/room_client.h"
#include "platform/platform_services.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr int kAvatarSide = 128;

template <class T>
T* On(const ObjectHandle& h) {
    return h ? h->get<T>() : nullptr;
}

}  // namespace

engine::RoomClient* NetworkMagnager::Room() { return engine::services().room; }

NetworkMagnager* NetworkMagnager::Find() { return On<NetworkMagnager>(Modules::networkManager); }

void NetworkMagnager::onCreate() { Modules::networkManager = object(); }

void NetworkMagnager::onFirstFrame() {
    engine::NetworkView* view = object()->get<engine::NetworkView>();
    if (!view) view = &object()->add<engine::NetworkView>();
    // Send addresses its calls to this same number, so both devices must carry it for a call to
    // reach the manager.
    view->viewID = kViewNumber;
    receiveImage.width = receiveImage.height = kAvatarSide;
    // An opaque white square until a picture arrives: 128 x 128 pixels of 4 bytes make 65536
    // bytes, each at 255.
    receiveImage.pixels.assign(static_cast<std::size_t>(kAvatarSide) * kAvatarSide * 4, 255);
}

void NetworkMagnager::onFrame() { HandleEvents(); }

// Handles waiting events in the order the service lists them. A failed request goes back to the
// room list with its kind, so that box can tell a random join, a create and a named join apart.
void NetworkMagnager::HandleEvents() {
    engine::RoomClient* room = Room();
    if (!room) return;
    using Kind = engine::RoomEvent::Kind;
    for (engine::RoomEvent& e : room->takeEvents()) {
        switch (e.kind) {
            case Kind::connected: engine::logLine("connected"); break;
            case Kind::connectionFailed: engine::logLine("connect failed: " + e.text); break;
            case Kind::disconnected: OnConnectionLost(); break;
            case Kind::createdRoom: OnCreatedRoom(); break;
            case Kind::joinedRoom: OnJoinedRoom(); break;
            case Kind::leftRoom: OnLeftRoom(); break;
            case Kind::otherPlayerJoined: RefreshRoomBox(); break;
            case Kind::otherPlayerLeft: OnOtherPlayerLeft(); break;
            case Kind::joinRandomFailed:
                if (auto* find = On<MessageFindOpponent>(messageFindBox)) find->OnRandomJoinFailed();
                if (auto* list = On<MessageNetwork>(messageNetworkBox)) list->OnRequestFailed(MessageNetwork::Request::random);
                break;
            case Kind::createRoomFailed:
                if (auto* list = On<MessageNetwork>(messageNetworkBox)) list->OnRequestFailed(MessageNetwork::Request::create);
                break;
            case Kind::joinRoomFailed:
                if (auto* list = On<MessageNetwork>(messageNetworkBox)) list->OnRequestFailed(MessageNetwork::Request::join);
                break;
            case Kind::spawn: Spawned(e.text, e.view, e.player); break;
            case Kind::call: engine::NetworkView::Dispatch(e.call); break;
        }
    }
}

// ---- Operations ----

void NetworkMagnager::StartGame() {
    engine::RoomClient* room = Room();
    if (!room || !room->isMasterClient()) return;
    room->closeRoom();
    // The first step of the handshake. The spawn goes out ahead of the call because the guest
    // looks for its copy of this view as soon as SendSyncServer arrives.
    engine::SceneObject* write = SpawnView(tranSyncServer.get());
    syncWrite = write;
    SetupView(write, true);
    Send("SendSyncServer", engine::RoomCallTarget::others);
}

// Sends this player's picture as JPEG, or SendNullAvatar when there is no usable picture or
// encoding yields nothing, so the other device is told in either case.
void NetworkMagnager::SyncAvatar() {
    const SpriteRef& avatar = Modules::fbMyAvatar;
    // The copy below reads rows straight from the texture, so the buffer must hold 4 bytes a pixel
    // and the rectangle must end within the texture: 100 x 50 needs at least 20000 bytes, and
    // there rectX 80 with rectW 30 is refused.
    if (avatar && avatar->pixels && avatar->rectW > 0 && avatar->rectH > 0 &&
        avatar->pixels->size() >= static_cast<std::size_t>(avatar->width) * avatar->height * 4 &&
        avatar->rectX + avatar->rectW <= avatar->width && avatar->rectY + avatar->rectH <= avatar->height) {
        // The sprite's own rectangle of its texture; sprites keep rows from the bottom, pictures travel
        // top row first.
        engine::Image picture;
        picture.width = avatar->rectW;
        picture.height = avatar->rectH;
        picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
        const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
        for (int y = 0; y < picture.height; ++y) {
            // Flips the rows: with rectY 10 and a height of 4, output row 0 comes from texture row
            // 13 and output row 3 from row 10.
            const std::size_t from = (static_cast<std::size_t>(avatar->rectY + picture.height - 1 - y) * avatar->width +
                                      avatar->rectX) * 4;
            std::copy_n(avatar->pixels->data() + from, row, picture.pixels.data() + static_cast<std::size_t>(y) * row);
        }
        std::vector<std::uint8_t> jpeg = engine::encodeJpeg(picture);
        if (!jpeg.empty()) return Send("SendSyncAvatar", engine::RoomCallTarget::others, {}, jpeg);
    }
    Send("SendNullAvatar", engine::RoomCallTarget::others);
}

// The host removes nobody itself: the name goes to the other device, which leaves when it matches
// its own.
void NetworkMagnager::KickPlayer() {
    const std::string name = Modules::listNamePlayer.size() > 1 ? Modules::listNamePlayer[1] : std::string();
    Send("SendKickPlayer", engine::RoomCallTarget::others, {name});
}

// Only asks the service to leave; views, names and boxes are cleaned up in OnLeftRoom when that
// event comes.
void NetworkMagnager::CancelRoom() {
    if (engine::RoomClient* room = Room(); room && room->inRoom()) room->leaveRoom();
}

void NetworkMagnager::DisconectNetwork() {
    if (engine::RoomClient* room = Room()) room->disconnect();
}

// Brings the scene back to its state without a room. Missing objects are passed over and the view
// handles are emptied, so a second run finds no view left to destroy. The names are cleared before
// the room box is refreshed, which makes it show its waiting look.
void NetworkMagnager::ResetRoom() {
    for (ObjectHandle* view : {&syncWrite, &syncRead}) {
        if (engine::SceneObject* o = view->get()) o->destroy();
        *view = nullptr;
    }
    if (engine::SceneObject* cam = cameraRender.get()) cam->setShown(false);
    Modules::listNamePlayer = {};
    engine::SceneObject* panel = Modules::panelViewEnemy.get();
    if (Modules::startViewOnline && panel && panel->shown())
        if (auto* effect = panel->get<RunEffectViewEnemy>()) effect->StartView(false);
    if (PageMainGame* page = PageMainGame::Find())
        if (auto* b = On<engine::UiButton>(page->button)) b->setInteractable(true);
    if (engine::SceneObject* box = messageFindBox.get()) box->setShown(false);
    RefreshRoomBox();
}

// Joins without a trailing separator: {A, B} with a semicolon gives A;B, and an empty list gives
// an empty string.
std::string NetworkMagnager::ImportDataArray(const std::vector<std::string>& listInput, const std::string& charSplit) {
    std::string out;
    for (std::size_t i = 0; i < listInput.size(); ++i) {
        if (i > 0) out += charSplit;
        out += listInput[i];
    }
    return out;
}

// Takes each character of charSplit as a separator of its own. The result has at least one
// element: A;B gives {A, B}, a trailing separator adds an empty last element, and empty input
// gives one empty string.
std::vector<std::string> NetworkMagnager::ExportDataArray(const std::string& dataInput, const std::string& charSplit) {
    std::vector<std::string> out(1);
    for (char c : dataInput) {
        if (charSplit.find(c) != std::string::npos) out.emplace_back();
        else out.back().push_back(c);
    }
    return out;
}

// ---- Notifications ----

void NetworkMagnager::OnCreatedRoom() {
    engine::logLine("created room");
    auto* find = On<MessageFindOpponent>(messageFindBox);
    if (find && find->Requesting() && find->isClose) {
        CancelRoom();
        return;
    }
    // The creator takes index 0 and AskJoinRoom appends the guest after it; KickPlayer and the
    // room box count on that order.
    Modules::listNamePlayer = {Modules::namePlayOnline};
    RefreshRoomBox();
}

void NetworkMagnager::OnJoinedRoom() {
    engine::logLine("join room");
    // A random join of the matchmaking box that lands after the box was closed: nobody waits for it.
    auto* find = On<MessageFindOpponent>(messageFindBox);
    if (find && find->TakeRequest() && find->isClose) {
        CancelRoom();
        return;
    }
    engine::RoomClient* room = Room();
    // Only a guest introduces itself, since the host's name is already in the list from
    // OnCreatedRoom.
    if (room && !room->isMasterClient()) Send("AskJoinRoom", engine::RoomCallTarget::master, {Modules::namePlayOnline});
    if (auto* list = On<MessageNetwork>(messageNetworkBox)) list->OnJoinedRoom();
    RefreshRoomBox();
}

void NetworkMagnager::OnLeftRoom() {
    engine::logLine("left room");
    ResetRoom();
    // The room box shows a room this player is no longer in (closed, or kicked by the host).
    if (engine::SceneObject* box = messageRoomBox.get()) box->setShown(false);
}

void NetworkMagnager::OnOtherPlayerLeft() {
    engine::logLine("other player left");
    if (Modules::startViewOnline)
        if (engine::SceneObject* panel = Modules::panelViewEnemy.get())
            if (auto* effect = panel->get<RunEffectViewEnemy>()) effect->StartView(true);
    CancelRoom();
}

void NetworkMagnager::OnConnectionLost() {
    engine::logLine("disconnected");
    if (Modules::startViewOnline) Modules::failNow += 1;
    ResetRoom();
}

// ---- Remote calls ----

bool NetworkMagnager::FromMaster(const engine::RoomCall& call) const {
    engine::RoomClient* room = Room();
    return room && room->inRoom() && call.sender == room->masterClient();
}

// Answers true for each name it knows, even when the call is refused because of its sender or this
// player's role; only an unknown name gives false. A call without arguments is read as having an
// empty first one.
bool NetworkMagnager::onRoomCall(const engine::RoomCall& call) {
    engine::RoomClient* room = Room();
    const bool isMaster = room && room->isMasterClient();
    const std::string arg = call.args.empty() ? std::string() : call.args[0];
    if (call.name == "AskJoinRoom") {
        if (!isMaster) return true;
        Modules::listNamePlayer.push_back(arg);
        // The whole list is sent, not just the new name, so the guest replaces its own and both
        // devices hold the same order.
        Send("SendJoinRoom", engine::RoomCallTarget::others, {ImportDataArray(Modules::listNamePlayer, ";")});
        RefreshRoomBox();
    } else if (call.name == "SendJoinRoom") {
        if (!FromMaster(call)) return true;
        Modules::listNamePlayer = ExportDataArray(arg, ";");
        RefreshRoomBox();
    } else if (call.name == "SendKickPlayer") {
        if (FromMaster(call) && arg == Modules::namePlayOnline) CancelRoom();
    } else if (call.name == "SendSyncAvatar") {
        engine::Image picture = engine::decodeImage(call.bytes);
        if (!picture.empty()) {
            receiveImage = std::move(picture);
            Modules::fbEnemyAvatar = MakeAvatarSprite(receiveImage, "EnemyAvatar");
        }
        if (auto* find = On<MessageFindOpponent>(messageFindBox)) find->UpdateAvatarEnemy();
    } else if (call.name == "SendNullAvatar") {
        if (auto* find = On<MessageFindOpponent>(messageFindBox)) find->UpdateAvatarEnemy();
    } else if (call.name == "SendSyncServer") {
        if (!FromMaster(call)) return true;
        // The guest's half of the handshake. The host's view is looked up by the name of the copy
        // that Spawned makes; if it is not found, syncRead is empty and the handshake still goes
        // on.
        engine::SceneObject* read = runtime().find("PreSyncServer(Clone)");
        syncRead = read;
        if (read) SetupView(read, false);
        engine::SceneObject* write = SpawnView(tranSyncClient.get());
        syncWrite = write;
        SetupView(write, true);
        Send("SendSyncClient", engine::RoomCallTarget::master);
    } else if (call.name == "SendSyncClient") {
        if (!isMaster) return true;
        // With the guest's view set up, the host can start both devices. The call goes to all, so
        // the host starts through the same branch as the guest.
        engine::SceneObject* read = runtime().find("PreSyncClient(Clone)");
        syncRead = read;
        if (read) SetupView(read, false);
        Send("SendStartGame", engine::RoomCallTarget::all);
    } else if (call.name == "SendStartGame") {
        if (!FromMaster(call)) return true;
        if (engine::SceneObject* cam = cameraRender.get()) cam->setShown(true);
        // Set before ClickPlayGame, so the run it starts already counts as an online one.
        Modules::startViewOnline = true;
        if (PageMainGame* page = PageMainGame::Find()) page->ClickPlayGame(true);
        if (engine::SceneObject* box = messageFindBox.get()) box->setShown(false);
        if (auto* roomBox = messageRoomBox.get()) roomBox->setShown(false);
        if (auto* list = messageNetworkBox.get()) list->setShown(false);
    } else {
        return false;
    }
    return true;
}

// ---- Network views ----

engine::SceneObject* NetworkMagnager::SpawnView(engine::SceneObject* templ) {
    engine::RoomClient* room = Room();
    if (!templ || !room || !room->inRoom()) return nullptr;
    // One number ties the two copies together: the local one gets it here, and the spawn carries
    // it to Spawned on the other device.
    const int view = room->allocateViewId();
    engine::SceneObject& copy = runtime().copy(*templ, object(), {0, 0, 0}, engine::Quat::identity());
    if (auto* v = copy.get<engine::NetworkView>()) {
        v->viewID = view;
        v->owner = room->localPlayer();
    }
    room->spawn(templ->name(), view);
    return &copy;
}

// Finds the template by name, so both devices need templates with the same names; an unknown name
// is logged and nothing is made.
void NetworkMagnager::Spawned(const std::string& templateName, int view, int owner) {
    for (const ObjectHandle* t : {&tranSyncServer, &tranSyncClient}) {
        engine::SceneObject* templ = t->get();
        if (!templ || templ->name() != templateName) continue;
        engine::SceneObject& copy = runtime().copy(*templ, object(), {0, 0, 0}, engine::Quat::identity());
        if (auto* v = copy.get<engine::NetworkView>()) {
            v->viewID = view;
            v->owner = owner;
        }
        return;
    }
    engine::logLine("no template for the spawned object " + templateName);
}

// The fields are filled before CallStart, so it begins with the image, the camera and the
// direction in place.
void NetworkMagnager::SetupView(engine::SceneObject* view, bool isWriting) {
    if (!view) return;
    if (auto* send = view->get<SendViewEnemyNew>()) {
        send->myImage = imageShowLive;
        send->myRender = cameraRender;
        send->isWriting = isWriting;
        send->CallStart();
    }
}

void NetworkMagnager::Send(const char* name, engine::RoomCallTarget target, const std::vector<std::string>& args,
                           std::span<const std::uint8_t> bytes) {
    if (engine::RoomClient* room = Room()) room->call(kViewNumber, name, target, args, bytes);
}

void NetworkMagnager::RefreshRoomBox() {
    if (auto* box = On<MessageRoom>(messageRoomBox)) box->UpdateStatus();
}
