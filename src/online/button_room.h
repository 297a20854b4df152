#pragma once
#include <string>

#include "platform/core/component.h"
#include "state/modules.h"

// One row of the room list: a tap asks the room-list box to join this room.
class ButtonRoom : public engine::Cloneable<ButtonRoom> {
public:
    std::string nameRoom = "Room1";
    ObjectHandle networkManagerBox;

    void ClickButton();
};
