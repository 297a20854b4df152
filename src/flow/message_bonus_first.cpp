/*
 * Hides the box, then hands over to Modules::HandleGameOver and plays the button sound.
 */
#include "flow/message_bonus_first.h"

#include "state/modules.h"
#include "platform/core/scene_object.h"

void MessageBonusFirst::ButtonCloseBox() {
    if (object()) object()->setShown(false);
    Modules::HandleGameOver();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}
