/*
 * Polls the room client once a second until a room with two players is joined, then counts down
 * and asks the manager to start the game. CallStart resets the state and enters CheckRooms, which
 * re-arms itself by delayed calls; RunCountTime does the same for the countdown. A random join is
 * asked for once per opening, and a failed one turns into creating a room. The requesting_ flag
 * ties the service's answers to this box's own request.
 */
#include "online/message_find_opponent.h"

#include "online/network_magnager.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/net/room_client.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {

constexpr float kCheckEvery = 1.0f;
constexpr int kRacePlayers = 2;

}  // namespace

void MessageFindOpponent::CallStart() {
    engine::RoomClient* room = NetworkMagnager::Room();
    if (room) {
        room->forgetBestRegion();
        if (!room->isConnected()) room->connect(NetworkMagnager::kGameVersion);
    }
    Modules::fbEnemyAvatar = nullptr;
    if (auto* mine = myAvatar.get()) mine->sprite = Modules::fbMyAvatar ? Modules::fbMyAvatar : Modules::iconAvatarNull;
    UpdateAvatarEnemy();
    if (engine::SceneObject* spinner = iconLoading.get()) spinner->setShown(true);
    if (engine::SceneObject* number = numLoading.get()) number->setShown(false);
    countTime = 3;
    randomRoom = false;
    isClose = false;
    requesting_ = false;
    // Without this a second opening would leave the previous poll or countdown running beside the
    // new one.
    cancelAllCalls();
    CheckRooms();
}

void MessageFindOpponent::CheckRooms() {
    engine::RoomClient* room = NetworkMagnager::Room();
    if (room && room->inRoom() && room->playerCount() == kRacePlayers) {
        if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->SyncAvatar();
        if (engine::SceneObject* spinner = iconLoading.get()) spinner->setShown(false);
        if (engine::SceneObject* number = numLoading.get()) number->setShown(true);
        ShowCount();
        callAfter("RunCountTime", 1.0f, [this] { RunCountTime(); });
        // Leaving before the re-arm below ends the polling once the countdown has begun.
        return;
    }
    if (room && room->insideLobby() && !randomRoom) {
        requesting_ = room->joinRandomRoom();
        // Set on the first attempt, so later polls only wait for the second player.
        randomRoom = true;
    }
    callAfter("CheckRooms", kCheckEvery, [this] { CheckRooms(); });
}

void MessageFindOpponent::RunCountTime() {
    // From 3 the label goes to 2, 1 and 0, a second apart; at 0 the test below fails and the game
    // is started.
    countTime -= 1;
    ShowCount();
    if (countTime >= 1) {
        callAfter("RunCountTime", 1.0f, [this] { RunCountTime(); });
        return;
    }
    cancelAllCalls();
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->StartGame();
}

void MessageFindOpponent::ShowCount() {
    engine::SceneObject* number = numLoading.get();
    engine::UiText* text = number ? number->getInChildren<engine::UiText>(true) : nullptr;
    if (text) text->text = std::to_string(countTime);
}

void MessageFindOpponent::UpdateAvatarEnemy() {
    if (auto* enemy = enemyAvatar.get())
        enemy->sprite = Modules::fbEnemyAvatar ? Modules::fbEnemyAvatar : Modules::iconAvatarNull;
}

void MessageFindOpponent::ButtonCloseBox() {
    cancelAllCalls();
    if (auto* sm = object() ? object()->get<engine::AnimationStateMachine>() : nullptr) sm->setTrigger("TriClose");
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->CancelRoom();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    isClose = true;
}

void MessageFindOpponent::OnRandomJoinFailed() {
    // Only a search of this box makes a room (the room-list box asks for random joins too).
    if (!TakeRequest() || isClose) return;
    // TakeRequest has just cleared the flag; an accepted create sets it again, so the new room
    // counts as this box's own.
    if (engine::RoomClient* room = NetworkMagnager::Room()) requesting_ = room->createRoom("", kRacePlayers);
}

bool MessageFindOpponent::TakeRequest() {
    const bool mine = requesting_;
    requesting_ = false;
    return mine;
}
