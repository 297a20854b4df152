#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/net/network_view.h"
#include "platform/services/image_codec.h"
#include "state/modules.h"

namespace engine {
class RoomClient;
class UiImage;
}
class SendViewEnemyNew;

// The room manager of two-player races, on the scene object published in Modules::networkManager
// (network view 1). It connects matchmaking to the room service, runs the start handshake, tears a
// race down, and acts on the service's notifications and the remote calls between the two devices.
// Calls a host sends are obeyed only when the service stamped them with the master client's number.
class NetworkMagnager : public engine::Cloneable<NetworkMagnager>, public engine::RoomCallReceiver {
public:
    static constexpr const char* kGameVersion = "v1.0";
    static constexpr int kViewNumber = 1;

    ObjectHandle messageFindBox;
    ObjectHandle tranSyncServer, tranSyncClient;
    engine::Handle<engine::UiImage> imageShowLive;
    ObjectHandle cameraRender;
    ObjectHandle syncWrite, syncRead;
    engine::Image receiveImage;
    // The room-list and room boxes hear about their requests and the room's names through here.
    ObjectHandle messageNetworkBox, messageRoomBox;

    void StartGame();
    void SyncAvatar();
    void KickPlayer();
    void CancelRoom();
    void DisconectNetwork();
    void ResetRoom();
    static std::string ImportDataArray(const std::vector<std::string>& listInput, const std::string& charSplit);
    static std::vector<std::string> ExportDataArray(const std::string& dataInput, const std::string& charSplit);

    // Service notifications.
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnOtherPlayerLeft();
    void OnConnectionLost();

    bool onRoomCall(const engine::RoomCall& call) override;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // The room manager of the scene (on Modules::networkManager), or none.
    static NetworkMagnager* Find();
    // The platform's room client, or none in a build without one.
    static engine::RoomClient* Room();

private:
    void HandleEvents();
    void Spawned(const std::string& templateName, int view, int owner);
    engine::SceneObject* SpawnView(engine::SceneObject* templ);
    void SetupView(engine::SceneObject* view, bool isWriting);
    bool FromMaster(const engine::RoomCall& call) const;
    void Send(const char* name, engine::RoomCallTarget target, const std::vector<std::string>& args = {},
              std::span<const std::uint8_t> bytes = {});
    void RefreshRoomBox();
};
