/*
 * Makes a share button follow whether the recorder has a video available; a ButtonStatus on the
 * object takes precedence, and otherwise a plain UiButton is made interactable or not.
 */
#include "flow/button_status.h"
#include "monetisation/recorder.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_button.h"
#include "state/modules.h"

void Modules::SetStatusButShareVideo(engine::SceneObject* objButton) {
    if (!objButton) return;
    const bool available = Recorder::Instance && Recorder::Instance->isAvailableVideo;
    if (auto* look = objButton->get<ButtonStatus>()) {
        if (available) look->Enable();
        else look->Disable();
    } else if (auto* button = objButton->get<engine::UiButton>()) {
        button->setInteractable(available);
    }
}
