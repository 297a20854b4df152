/*
 * Hides its object on the message "DisableObjects" and answers false to other messages.
 */
#include "world/disable_me.h"

#include "platform/core/scene_object.h"

void DisableMe::DisableObjects() { object()->setShown(false); }

bool DisableMe::receive(std::string_view message, const engine::MessageArg&) {
    if (message != "DisableObjects") return false;
    DisableObjects();
    return true;
}
