#pragma once
#include "platform/core/runtime.h"

namespace engine {
class UiImage;
class UiText;
}
class MessageFindOpponent;
class MessageResultOnline;
class MessageNetwork;
class MessageRoom;
class PageMainGame;

// The race's boxes, each built hidden under `canvas`; see race_content.h for the whole.
namespace content::online {

struct FindOpponentBox {
    engine::SceneObject* root;  // findOpponentsBox
    MessageFindOpponent* box;
    engine::UiText* textFindOpponents;  // main page field
    engine::SceneObject* panel;         // where the scene adds the way to the room list
};
FindOpponentBox BuildFindOpponentBox(engine::Runtime& rt, engine::SceneObject& canvas);

struct ResultOnlineBox {
    engine::SceneObject* root;  // resultOnlineBox
    MessageResultOnline* box;
};
ResultOnlineBox BuildResultOnlineBox(engine::Runtime& rt, engine::SceneObject& canvas);

struct NetworkBox {
    engine::SceneObject* root;  // networkBox
    MessageNetwork* box;
};
NetworkBox BuildNetworkBox(engine::Runtime& rt, engine::SceneObject& canvas);

struct RoomBox {
    engine::SceneObject* root;  // roomBox
    MessageRoom* box;
};
RoomBox BuildRoomBox(engine::Runtime& rt, engine::SceneObject& canvas);

// The race panel in `page.panelViewEnemy` and the backdrop in `page.parentResultOnline`; returns the
// picture that shows the opponent's live view.
engine::UiImage* BuildRacePanel(engine::Runtime& rt, PageMainGame& page);

// Each hero's figures of the result screen (its modelIdelWin cheering, its modelIdelLose sorry), drawn
// in the result screen's UI.
void BuildResultModels(engine::Runtime& rt);

}  // namespace content::online
