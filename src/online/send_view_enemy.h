#pragma once
#include "platform/core/component.h"
#include "platform/net/network_view.h"

// Carries the live view between the devices: every 0.1 s the frame the writer copy of
// SendViewEnemyNew on this object has ready goes to all players by the remote call "SendImage", and a
// received frame is handed to this object's copy, which shows it when it is the reader.
class SendViewEnemy : public engine::Cloneable<SendViewEnemy>, public engine::RoomCallReceiver {
public:
    int widthImage = 60;
    int heighImage = 80;
    int maxPing = 500;

    void onFirstFrame() override;
    void SendFrame();
    bool onRoomCall(const engine::RoomCall& call) override;
};
