/*
 * Hands a tapped row's room name to its MessageNetwork box, if there is one.
 */
#include "online/button_room.h"

#include "online/message_network.h"

void ButtonRoom::ClickButton() {
    if (auto* box = networkManagerBox ? networkManagerBox->get<MessageNetwork>() : nullptr) box->ButtonJoinSelect(nameRoom);
}
