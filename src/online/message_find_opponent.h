#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// The matchmaking box behind ONLINE: joins any open room or makes one, shows both avatars, counts
// 3, 2, 1, 0 once two players are in and then lets the host start the handshake.
class MessageFindOpponent : public engine::Cloneable<MessageFindOpponent> {
public:
    engine::Handle<engine::UiImage> myAvatar, enemyAvatar;
    ObjectHandle iconLoading;
    ObjectHandle numLoading;
    bool randomRoom = false;
    int countTime = 3;
    bool isClose = false;

    void CallStart();
    void CheckRooms();
    void RunCountTime();
    void UpdateAvatarEnemy();
    void ButtonCloseBox();
    // The service found no open room for a random join.
    void OnRandomJoinFailed();
    // Whether this box's random join or create is on its way (a room arriving now is the one it asked
    // for; a box closed meanwhile does not want it, while rooms of the room-list box are not its own).
    bool Requesting() const { return requesting_; }
    // The room has arrived: the request is over; answers whether there was one.
    bool TakeRequest();

private:
    bool requesting_ = false;
    void ShowCount();
};
