/*
 * Drives the room list and the race ranking of one box. UpdateRooms rebuilds the listed rooms
 * every three seconds, except while the player is in a room. The request buttons save the names,
 * send the request and raise waiting_, which OnJoinedRoom or OnRequestFailed later clears. The
 * ranking is a chain: post the score, poll statusPost, fetch the rows, build the panel. Rows of
 * both lists are copies of a template that is hidden once they are made.
 */
#include "online/message_network.h"

#include "online/button_room.h"
#include "online/message_room.h"
#include "online/race_texts.h"
#include "flow/local_text.h"
#include "online/score_server_client.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/runtime.h"
#include "platform/net/room_client.h"
#include "online/network_magnager.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_input.h"

namespace {

constexpr float kRefreshEvery = 3.0f;
constexpr float kQuickMessageSeconds = 1.0f;
constexpr float kRoomRowStep = 36;
constexpr float kRankRowStep = 38;
constexpr std::size_t kRankRowsShown = 14;  // what the panel has room for
constexpr int kRacePlayers = 2;
const engine::Color kWarning{1, 0.2f, 0.2f, 1};

// Whitespace alone gives an empty string. Otherwise the length is last minus first plus one: with
// two spaces, "ab" and one more space, 3 - 2 + 1 = 2.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A missing row, child or text component ends as null, so callers need a single test.
engine::UiText* TextIn(engine::SceneObject* row, const char* name) {
    engine::SceneObject* o = row ? row->findDescendant(name) : nullptr;
    return o ? o->get<engine::UiText>() : nullptr;
}

void Show(const ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setShown(on);
}

}  // namespace

void MessageNetwork::CallStart() {
    engine::RoomClient* room = NetworkMagnager::Room();
    if (room && !room->isConnected()) room->connect(NetworkMagnager::kGameVersion);
    if (auto* in = inputNamePlay.get()) {
        in->setText(Modules::namePlayOnline);
        // Remembered because CheckAndSave paints the placeholder red and ReturnColorPlay has to
        // put this colour back.
        if (auto* p = in->placeholder.get()) originColorPlay = p->color;
    }
    if (auto* in = inputNameRoom.get()) {
        in->setText(Modules::nameRoomOnline);
        if (auto* p = in->placeholder.get()) originColorRoom = p->color;
    }
    Show(contentFullA, false);
    Show(loadingTextA, true);
    Show(quickMessageBox, false);
    waiting_ = false;
    // Cancelled before it is armed again, so reopening the box keeps a single repeating refresh.
    cancelCall("UpdateRooms");
    callEvery("UpdateRooms", 0, kRefreshEvery, [this] { UpdateRooms(); });
    UpdateRooms();
}

void MessageNetwork::UpdateRooms() {
    engine::RoomClient* room = NetworkMagnager::Room();
    // Until the connection is up the loading text stays; a later tick switches to the list.
    if (!room || !room->isConnected()) return;
    if (loadingTextA && loadingTextA->shown()) {
        Show(contentFullA, true);
        Show(loadingTextA, false);
    }
    if (room->inRoom()) return;
    engine::SceneObject* list = contentListRoom.get();
    engine::SceneObject* item = list ? list->findChild("Item") : nullptr;
    if (!list || !item) return;
    // The children are copied first, so destroying rows cannot disturb the loop that walks them.
    const std::vector<engine::SceneObject*> rows = list->children();
    for (engine::SceneObject* row : rows)
        if (row != item) row->destroy();
    const std::vector<engine::RoomInfo>& rooms = room->roomList();
    // With 14 rooms the first 10 are listed, with 3 rooms all 3.
    const std::size_t n = std::min(rooms.size(), kListedRooms);
    for (std::size_t i = 0; i < n; ++i) {
        engine::SceneObject& copy = runtime().copy(*item, list);
        // From the second refresh on the template is hidden, so its copy has to be shown
        // explicitly.
        copy.setShown(true);
        // Only y is replaced, counted from 0 and not from the template's own place: row 0 sits at
        // 0, row 2 at -72.
        if (auto* rect = copy.get<engine::UiRect>())
            rect->anchoredPosition = {rect->anchoredPosition.x, -kRoomRowStep * static_cast<float>(i)};
        if (auto* t = TextIn(&copy, "Member"))
            t->text = std::to_string(rooms[i].playerCount) + "/" + std::to_string(rooms[i].maxPlayers);
        if (auto* t = TextIn(&copy, "Name")) t->text = rooms[i].name;
        if (auto* b = copy.get<ButtonRoom>()) b->nameRoom = rooms[i].name;
    }
    item->setShown(false);
}

// Shared by both name fields; the caller supplies the field, the target, the save function and the
// colour restore that belongs to it. A null input counts as empty and fails the same way. The
// target is written before save runs, because save takes no argument and cannot be handed the
// value.
bool MessageNetwork::CheckAndSave(engine::UiTextInput* input, std::string& target, void (*save)(), const char* restoreCall,
                                  void (MessageNetwork::*restore)()) {
    const std::string value = Trimmed(input ? input->text() : std::string());
    if (value.empty()) {
        if (auto* p = input ? input->placeholder.get() : nullptr) p->color = kWarning;
        callAfter(restoreCall, 1.0f, [this, restore] { (this->*restore)(); });
        return false;
    }
    target = value;
    save();
    return true;
}

bool MessageNetwork::CheckAndSavePlay() {
    return CheckAndSave(inputNamePlay.get(), Modules::namePlayOnline, &Modules::SaveNetworkNamePlay,
                        "ReturnColorPlay", &MessageNetwork::ReturnColorPlay);
}

bool MessageNetwork::CheckAndSaveRoom() {
    return CheckAndSave(inputNameRoom.get(), Modules::nameRoomOnline, &Modules::SaveNetworkNameRoom,
                        "ReturnColorRoom", &MessageNetwork::ReturnColorRoom);
}

void MessageNetwork::ReturnColorPlay() {
    if (auto* p = inputNamePlay ? inputNamePlay->placeholder.get() : nullptr) p->color = originColorPlay;
}

void MessageNetwork::ReturnColorRoom() {
    if (auto* p = inputNameRoom ? inputNameRoom->placeholder.get() : nullptr) p->color = originColorRoom;
}

void MessageNetwork::ButtonCreateRoom() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // The first failure ends the test, so with both names empty only the player's name turns red.
    if (!CheckAndSavePlay() || !CheckAndSaveRoom()) return;
    engine::RoomClient* room = NetworkMagnager::Room();
    // A request refused on the spot is reported at once; an accepted one leaves waiting_ set until
    // the service answers.
    waiting_ = room && room->createRoom(Modules::nameRoomOnline, kRacePlayers);
    if (!waiting_) OnRequestFailed(Request::create);
}

void MessageNetwork::ButtonJoinRandom() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Joining needs no room name, so only the player's name is checked and saved.
    if (!CheckAndSavePlay()) return;
    engine::RoomClient* room = NetworkMagnager::Room();
    waiting_ = room && room->joinRandomRoom();
    if (!waiting_) OnRequestFailed(Request::random);
}

void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!CheckAndSavePlay()) return;
    engine::RoomClient* room = NetworkMagnager::Room();
    waiting_ = room && room->joinRoom(nameRoom);
    if (!waiting_) OnRequestFailed(Request::join);
}

void MessageNetwork::OnRequestFailed(Request request) {
    // A failure that arrives while the box is hidden shows no message.
    if (!object() || !object()->shown()) return;
    waiting_ = false;
    switch (request) {
        case Request::create:
            return ShowQuickMessage(LocalText(race_texts::kNameTaken), kQuickMessageSeconds);
        case Request::random:
            return ShowQuickMessage(LocalText(race_texts::kNoRoom), kQuickMessageSeconds);
        case Request::join:
            return ShowQuickMessage(LocalText(race_texts::kRaceStarted), kQuickMessageSeconds);
    }
}

void MessageNetwork::OnJoinedRoom() {
    // Only a room this box asked for opens the room box; waiting_ tells it apart from a room
    // reached through another box.
    if (!waiting_ || !object() || !object()->shown()) return;
    waiting_ = false;
    engine::SceneObject* box = roomBox.get();
    if (!box) return;
    box->setShown(true);
    if (auto* sm = box->get<engine::AnimationStateMachine>()) sm->setTrigger("TriOpen");
    if (auto* r = box->get<MessageRoom>()) r->CallStart();
}

void MessageNetwork::ShowQuickMessage(const std::string& messageInput, float timeHide) {
    // Restarts the time on display. Otherwise a one-second message shown 0.6 seconds after another
    // would be hidden 0.4 seconds later by the older call.
    cancelCall("HideQuickMessage");
    Show(quickMessageBox, true);
    if (auto* t = textContentMessage.get()) t->text = messageInput;
    callAfter("HideQuickMessage", timeHide, [this] { HideQuickMessage(); });
}

void MessageNetwork::HideQuickMessage() { Show(quickMessageBox, false); }

void MessageNetwork::ButtonCloseBox() {
    // The refresh repeats until cancelled, so without this the list would go on being rebuilt
    // behind a closed box.
    cancelCall("UpdateRooms");
    cancelCall("HideQuickMessage");
    HideQuickMessage();
    if (auto* sm = object() ? object()->get<engine::AnimationStateMachine>() : nullptr) sm->setTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::ButtonNetwork() {
    Show(panelNetwork, true);
    Show(panelRanking, false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::ButtonRanking() {
    Show(panelNetwork, false);
    Show(panelRanking, true);
    Show(contentFullB, false);
    Show(loadingTextB, true);
    StartLoadRanking();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::StartLoadRanking() {
    // Cleared before the post starts, so that the poll waits for this exchange and does not pass
    // on a value left by the last one.
    statusPost = false;
    PostScore();
    // Choosing the tab again while a poll is pending leaves just one poll.
    cancelCall("PostDataMultiplayer");
    callAfter("PostDataMultiplayer", 0, [this] { PostDataMultiplayer(); });
}

// Looks at statusPost once a second and fetches the ranking only when it is set, so the read comes
// after the player's own score was posted.
void MessageNetwork::PostDataMultiplayer() {
    if (!statusPost) {
        callAfter("PostDataMultiplayer", 1.0f, [this] { PostDataMultiplayer(); });
        return;
    }
    GetDataMultiplayer();
}

void MessageNetwork::PostScore() { startRoutine(ScoreServerClient::PostScore(statusPost)); }

void MessageNetwork::GetDataMultiplayer() {
    // The answer comes later; through the handle it is dropped if the box is gone by then.
    engine::Handle<MessageNetwork> self(this);
    startRoutine(ScoreServerClient::GetDataMultiplayer([self](std::vector<NumberedRankingRow> rows) {
        if (MessageNetwork* box = self.get()) box->BuildRanking(WithoutLineNumbers(std::move(rows)));
    }));
}

// Replaces the whole panel: the old list is destroyed before a new one is copied, so repeated
// loads do not pile up. With no rows, or without a template, the loading text still gives way to
// the content.
void MessageNetwork::BuildRanking(std::vector<RankingRow> rows) {
    if (engine::SceneObject* old = panelTopMultiPlayer.get()) old->destroy();
    panelTopMultiPlayer = nullptr;
    engine::SceneObject* templ = listTempMultiPlayer.get();
    engine::SceneObject* content = contentFullB.get();
    if (templ && content) {
        engine::SceneObject& list = runtime().copy(*templ, content);
        list.setShown(true);
        if (auto* rect = list.get<engine::UiRect>()) rect->anchoredPosition = pointListMultiPlayer;
        panelTopMultiPlayer = &list;
        engine::SceneObject* row = list.findChild("Row");
        // Given its full size before a load starts, so that slot i exists when LoadAvatar gets the
        // vector and the index.
        listAvatarMultiPlayer.assign(rows.size(), nullptr);
        for (std::size_t i = 0; row && i < rows.size() && i < kRankRowsShown; ++i) {
            engine::SceneObject& r = runtime().copy(*row, &list);
            r.setShown(true);
            // The copy starts at the template's place and moves down from there: with the template
            // at y = -20, row 2 lands at -20 - 76 = -96.
            if (auto* rect = r.get<engine::UiRect>())
                rect->anchoredPosition = {rect->anchoredPosition.x, rect->anchoredPosition.y - kRankRowStep * static_cast<float>(i)};
            if (auto* t = TextIn(&r, "Number")) t->text = std::to_string(i + 1);
            if (auto* t = TextIn(&r, "Name")) t->text = rows[i].name;
            if (auto* t = TextIn(&r, "Score")) t->text = rows[i].score;
            engine::SceneObject* avatar = r.findDescendant("Avatar");
            auto* image = avatar ? avatar->get<engine::UiImage>() : nullptr;
            // Loaded while this box shows them (the rankings page is never open under it).
            if (image && object()->shown())
                startRoutine(LoadAvatar(rows[i].avatar, static_cast<int>(i), listAvatarMultiPlayer, image));
        }
        // Hidden last, after the copies are made; it would otherwise show through at the first
        // row's place.
        if (row) row->setShown(false);
    }
    Show(loadingTextB, false);
    Show(contentFullB, true);
}
