#pragma once
#include <string>
#include <vector>

#include "online/avatar_loader.h"
#include "online/ranking_rows.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class UiTextInput;
}

// The room-list box: the player's race name and a room name, create, join at random or pick one of
// the listed rooms; a second tab shows the race ranking. Joining a room opens the room box.
class MessageNetwork : public engine::Cloneable<MessageNetwork> {
public:
    static constexpr std::size_t kListedRooms = 10;

    ObjectHandle contentFullA, contentFullB;
    ObjectHandle loadingTextA, loadingTextB;
    engine::Handle<engine::UiTextInput> inputNamePlay, inputNameRoom;
    ObjectHandle contentListRoom;
    ObjectHandle quickMessageBox;
    TextHandle textContentMessage;
    engine::Color originColorPlay, originColorRoom;
    ObjectHandle panelNetwork, panelRanking;
    ObjectHandle listTempMultiPlayer;
    engine::Vec2 pointListMultiPlayer;
    std::vector<AvatarTexture> listAvatarMultiPlayer;
    ObjectHandle panelTopMultiPlayer;
    bool statusPost = false;
    // The room box this box opens once a room is joined.
    ObjectHandle roomBox;

    void CallStart();
    void UpdateRooms();
    void ButtonCreateRoom();
    void ButtonJoinRandom();
    void ButtonJoinSelect(const std::string& nameRoom);
    void ButtonCloseBox();
    void ButtonNetwork();
    void ButtonRanking();
    void ShowQuickMessage(const std::string& messageInput, float timeHide);
    void HideQuickMessage();
    bool CheckAndSavePlay();
    bool CheckAndSaveRoom();
    void ReturnColorPlay();
    void ReturnColorRoom();
    void StartLoadRanking();
    void PostDataMultiplayer();
    void PostScore();
    void GetDataMultiplayer();

    // What the room manager passes on from the service.
    enum class Request { create, join, random };
    void OnRequestFailed(Request request);
    void OnJoinedRoom();

private:
    void BuildRanking(std::vector<RankingRow> rows);
    // Trims the input; empty: its placeholder turns red until `restore` runs a second later.
    bool CheckAndSave(engine::UiTextInput* input, std::string& target, void (*save)(), const char* restoreCall,
                      void (MessageNetwork::*restore)());
    bool waiting_ = false;  // a request of this box is on its way
};
