/*
 * Maps two named messages to method calls and returns true for them, false for any other. Names
 * are compared as exact text, so senders must spell them identically.
 */
#include "flow/deactive_message_box.h"

#include "state/modules.h"
#include "platform/core/scene_object.h"

void DeactiveMessageBox::DeactiveBox() {
    if (object()) object()->setShown(false);
}

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage, false); }

bool DeactiveMessageBox::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "DeactiveBox") {
        DeactiveBox();
        return true;
    }
    if (message == "PlayAudioShow") {
        PlayAudioShow();
        return true;
    }
    return false;
}
