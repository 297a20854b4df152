/*
 * Matches the badge's visibility to the page's record status on every frame, where 2 means paused,
 * and touches the badge only when they differ.
 */
#include "monetisation/record_pause_badge.h"

#include "flow/page_main_game.h"
#include "platform/core/scene_object.h"

void RecordPauseBadge::onFrame() {
    PageMainGame* main = page.get();
    engine::SceneObject* bars = badge.get();
    if (!main || !bars) return;
    const bool paused = main->statusRecord == 2;
    if (bars->shownSelf() != paused) bars->setShown(paused);
}
