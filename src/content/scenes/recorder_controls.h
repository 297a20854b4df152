#pragma once
#include "platform/core/runtime.h"

class PageMainGame;

namespace content {

// The scene's gameplay recorder and what the player reaches it by: the record and stop buttons of
// the play HUD under the pause button (the pause button also takes a thumbnail), and the menu's card
// of the last recording. Needs the page's layers (BuildMainPageLayout) in place.
void BuildRecorderControls(engine::Runtime& rt, engine::SceneObject& host, PageMainGame& page);

// The usable and greyed-out looks of a share-video button, whose background is `color`.
void AddShareButtonLook(engine::SceneObject& button, engine::Color color);

}  // namespace content
