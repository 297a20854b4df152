/*
 * Builds the objects of a two-player race and joins them up. The boxes come first, since the links
 * between them, the page's fields and the room manager all need their roots. The matchmaking box
 * then gets a button that leads to the room list. After that the manager is filled with the boxes,
 * two networked view templates, a camera switch and the picture of the opponent's live view.
 */
#include "content/online/race_content.h"

#include "content/flow/flow_look.h"
#include "content/online/race_parts.h"
#include "flow/page_main_game.h"
#include "locale/local_label.h"
#include "online/race_texts.h"
#include "online/message_find_opponent.h"
#include "online/message_network.h"
#include "online/message_room.h"
#include "online/network_magnager.h"
#include "online/send_view_enemy.h"
#include "online/send_view_enemy_new.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/net/network_view.h"

namespace content::online {

namespace {

// A networked view object: its number is given when it is spawned.
engine::SceneObject& ViewTemplate(engine::Runtime& rt, const char* name) {
    engine::SceneObject& t = rt.createTemplate(name);
    t.add<engine::NetworkView>();
    t.add<SendViewEnemyNew>();
    t.add<SendViewEnemy>();
    return t;
}

}  // namespace

void BuildRaceObjects(engine::Runtime& rt, engine::SceneObject& boxes, PageMainGame& page) {
    namespace look = flow_look;
    FindOpponentBox find = BuildFindOpponentBox(rt, boxes);
    NetworkBox network = BuildNetworkBox(rt, boxes);
    RoomBox room = BuildRoomBox(rt, boxes);
    ResultOnlineBox result = BuildResultOnlineBox(rt, boxes);
    // Both boxes must exist before this link can be made, so it waits until BuildRoomBox has
    // returned.
    network.box->roomBox = room.root;
    page.findOpponentsBox = find.root;
    page.networkBox = network.root;
    page.roomBox = room.root;
    page.resultOnlineBox = result.root;
    page.textFindOpponents = find.textFindOpponents;

    // The room list is reached from the matchmaking box: its search stops and the list opens.
    look::Button rooms = look::MakeButton(rt, *find.panel, "ButtonRooms", {0, -100}, {200, 56}, look::kNeutral, "", 24);
    Localise(*rooms.label, race_texts::kRooms);
    engine::Handle<MessageFindOpponent> findBox(find.box);
    engine::Handle<MessageNetwork> listBox(network.box);
    // A matchmaking box that is gone is skipped and the list still opens; without the list the tap
    // ends there. The list is shown before "TriOpen" is sent, because BuildNetworkBox leaves it
    // hidden.
    rooms.button->addClickListener([findBox, listBox] {
        if (MessageFindOpponent* f = findBox.get()) f->ButtonCloseBox();
        MessageNetwork* list = listBox.get();
        if (!list) return;
        list->object()->setShown(true);
        if (auto* sm = list->object()->get<engine::AnimationStateMachine>()) sm->setTrigger("TriOpen");
        list->CallStart();
    });

    engine::SceneObject& manager = rt.create("NetworkManager");
    // The manager is created once here and not from a template, so its view gets a fixed number.
    manager.addWith<engine::NetworkView>([](engine::NetworkView& v) { v.viewID = NetworkMagnager::kViewNumber; });
    auto& rooms_ = manager.add<NetworkMagnager>();
    rooms_.messageFindBox = find.root;
    rooms_.messageNetworkBox = network.root;
    rooms_.messageRoomBox = room.root;
    rooms_.tranSyncServer = &ViewTemplate(rt, "PreSyncServer");
    rooms_.tranSyncClient = &ViewTemplate(rt, "PreSyncClient");
    // The live-view camera is the screen grab itself; the object is its on/off switch.
    engine::SceneObject& camera = rt.create("CameraRender", &manager);
    camera.setShown(false);
    rooms_.cameraRender = &camera;
    // Null when the page lacks panelViewEnemy or parentResultOnline, since BuildRacePanel then
    // builds nothing.
    rooms_.imageShowLive = BuildRacePanel(rt, page);
    BuildResultModels(rt);
}

}  // namespace content::online
