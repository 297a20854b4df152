#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// The room box of the room-list flow: the room's name and count, the competitor's name, and for the
// host the kick and start buttons.
class MessageRoom : public engine::Cloneable<MessageRoom> {
public:
    TextHandle textTitleMessage, nameCompetitor;
    ObjectHandle butKick, butStart;

    void CallStart() { ResetDefault(); }
    void ResetDefault();
    void UpdateStatus();
    void ButtonKick();
    void ButtonStart();
    void ButtonClose();

private:
    void SetButtons(bool usable);
};
