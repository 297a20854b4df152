/*
 * Calls CallStart at the first onShow that finds a loader; a show without one leaves started_
 * false, so a later show can still start it.
 */
#include "content/scenes/start_loading_on_show.h"

#include "flow/load_controller.h"

void StartLoadingOnShow::onShow() {
    if (started_ || !loader) return;
    started_ = true;
    loader->CallStart();
}
