#include "flow/message_bonus_first.h"

#include "flow/flow_outside_calls.h"
#include "platform/core/scene_object.h"

void MessageBonusFirst::ButtonCloseBox() {
    if (object()) object()->setShown(false);
    Modules::HandleGameOver();
    flow_calls::PlayFree(Modules::audioButton);
}
