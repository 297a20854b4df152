/*
 * Fires the panel's opening trigger on its first frame and the closing one on request.
 */
#include "flow/run_effect_panel.h"

#include "flow/main_page_outside_calls.h"
#include "platform/core/scene_object.h"

void RunEffectPanel::onFirstFrame() {
    if (!startOpen) return;
    main_page_calls::FireTrigger(object(), "TriOpen");
    // Removal waits for timeRun, which leaves the opening time to play.
    object()->destroy(timeRun);
}

void RunEffectPanel::CallClose() { main_page_calls::FireTrigger(object(), "TriClose"); }
