#include "flow/deactive_message_box.h"

#include "flow/flow_outside_calls.h"
#include "platform/core/scene_object.h"

void DeactiveMessageBox::DeactiveBox() {
    if (object()) object()->setShown(false);
}

void DeactiveMessageBox::PlayAudioShow() { flow_calls::PlayFree(Modules::audioShowMessage); }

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
