#pragma once
#include "platform/core/runtime.h"

class PageAchievement;

namespace content {

// The rankings page root "ContainAchievement" on its own canvas, hidden: the totals and the best
// score over a clear band where the hero stands, the double-coins button, four ranking tabs with
// their lists, loading captions and own-place rows, the friends tab's login panel, and the play,
// shop and home buttons. The page component sits on its child "MainCamera".
struct RankingsPage {
    engine::SceneObject* root;
    PageAchievement* page;
};
RankingsPage BuildRankingsPage(engine::Runtime& rt);

}  // namespace content
