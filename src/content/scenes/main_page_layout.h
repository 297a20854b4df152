#pragma once
#include "platform/core/runtime.h"

class PageMainGame;

namespace content {

// The main page's two layers on the 480 × 800 canvas under `root` (the main page root, a canvas):
// the start menu (counters, title, "Tap to play", page buttons) and the play HUD (pause, score, coins,
// multiplier, rival panel, buy buttons, timer panels, tutorial, plus-N effects, banners). Sets the
// page's UI fields and binds its buttons to the page.
// Returns what the layout holds for the terrain streamer: the "rival overtaken" effect's template and
// the HUD node it appears in.
struct RivalEffect {
    engine::SceneObject* effectAvatar = nullptr;
    engine::SceneObject* containEffectAvatar = nullptr;
};
RivalEffect BuildMainPageLayout(engine::Runtime& rt, engine::SceneObject& root, PageMainGame& page);

}  // namespace content
