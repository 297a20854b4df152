#pragma once
#include "platform/core/runtime.h"

class PageMainGame;

// The authored objects of two-player races: the room manager with its two networked view templates,
// the matchmaking box, the room-list and room boxes, the race panel with the opponent's live view, and
// the result box and backdrop. Boxes go under `boxes` (the run's box canvas) hidden; the race panel,
// live view and backdrop fill the HUD objects the main page layout made (`page.panelViewEnemy`,
// `page.parentResultOnline`). Sets the page's box fields.
namespace content::online {

void BuildRaceObjects(engine::Runtime& rt, engine::SceneObject& boxes, PageMainGame& page);

}  // namespace content::online
