/*
 * Passes its object's show and hide events on to the shared pool, if there is one.
 */
#include "world/check_active_main.h"

#include "platform/core/scene_object.h"
#include "state/modules.h"

void CheckActiveMain::onShow() {
    if (auto* pool = Modules::poolTerrains.get()) pool->setShown(true);
}

void CheckActiveMain::onHide() {
    if (auto* pool = Modules::poolTerrains.get()) pool->setShown(false);
}
