/*
 * Fills the room box from Modules::listNamePlayer and the room client, and passes its buttons on
 * to the room manager. NetworkMagnager calls UpdateStatus after joins, new name lists and resets.
 * The box keeps no copy of that state, so a refresh rebuilds the title, the name and the buttons.
 */
#include "online/message_room.h"

#include "flow/button_status.h"
#include "flow/local_text.h"
#include "online/race_texts.h"
#include "online/network_magnager.h"
#include "platform/net/room_client.h"
#include "platform/ui/ui_text.h"

namespace {

std::string RoomName() {
    engine::RoomClient* room = NetworkMagnager::Room();
    return room ? room->roomName() : std::string();
}

}  // namespace

void MessageRoom::SetButtons(bool usable) {
    for (const ObjectHandle* b : {&butKick, &butStart})
        if (auto* status = *b ? (*b)->get<ButtonStatus>() : nullptr) usable ? status->Enable() : status->Disable();
}

void MessageRoom::ResetDefault() {
    if (auto* t = textTitleMessage.get()) t->text = RoomName() + " (1/2)";
    SetLocalText(nameCompetitor.get(), race_texts::kCompetitor);
    SetButtons(false);
}

// With one name or none the box falls back to its waiting look. With two, the host sits at index 0
// and the guest at index 1, so each device shows the other's name: for {A, B} the host reads B and
// the guest reads A.
void MessageRoom::UpdateStatus() {
    if (Modules::listNamePlayer.size() <= 1) return ResetDefault();
    if (auto* t = textTitleMessage.get()) t->text = RoomName() + " (2/2)";
    engine::RoomClient* room = NetworkMagnager::Room();
    const bool host = room && room->isMasterClient();
    if (auto* t = nameCompetitor.get()) t->text = host ? Modules::listNamePlayer[1] : Modules::listNamePlayer[0];
    SetButtons(host);
}

void MessageRoom::ButtonKick() {
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->KickPlayer();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageRoom::ButtonStart() {
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->StartGame();
}

void MessageRoom::ButtonClose() {
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->CancelRoom();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (object()) object()->setShown(false);
}
