#pragma once
#include "platform/core/runtime.h"

class PageHighScore;

namespace content {

// The new-best page root "ContainHighScore" on its own canvas, hidden: the title, the best score
// counting up over a clear band where the hero runs in, and a full-screen tap to continue. The page
// component sits on its child "MainCamera".
struct HighScorePage {
    engine::SceneObject* root;
    PageHighScore* page;
};
HighScorePage BuildHighScorePage(engine::Runtime& rt);

}  // namespace content
