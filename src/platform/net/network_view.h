#pragma once
#include "platform/core/component.h"
#include "platform/net/room_client.h"

namespace engine {

// A component that answers remote calls addressed to its object's network view.
class RoomCallReceiver {
public:
    virtual ~RoomCallReceiver() = default;
    // True when the call was understood.
    virtual bool onRoomCall(const RoomCall& call) = 0;
};

// An object's identity in a room: calls on `viewID` reach the RoomCallReceiver components of its
// object. Views register while they exist; a copy keeps the template's number until it is given its own.
class NetworkView : public Cloneable<NetworkView> {
public:
    int viewID = 0;
    int owner = 0;  // player number of the spawner; 0 for a scene object

    void onCreate() override;
    void onDestroy() override;

    // The live view with this number, or none.
    static NetworkView* Find(int viewID);
    // Hands the call to the receivers on the view's object; false when no view or receiver took it.
    static bool Dispatch(const RoomCall& call);
};

}  // namespace engine
