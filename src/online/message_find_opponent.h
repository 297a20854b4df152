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

private:
    void ShowCount();
};
