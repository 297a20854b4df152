/*
 * Compares the recorder's availability with what the buttons last showed and switches them only on
 * a change. shown_ starts without a value, so the first frame applies a state in either case.
 */
#include "monetisation/record_buttons_availability.h"

#include "flow/button_status.h"
#include "monetisation/recorder.h"
#include "platform/core/scene_object.h"

void RecordButtonsAvailability::onFrame() {
    const Recorder* r = recorder.get();
    const bool available = r && r->isEnable;
    if (shown_ == available) return;
    shown_ = available;
    for (ObjectHandle& handle : buttons)
        if (engine::SceneObject* button = handle.get())
            if (auto* status = button->get<ButtonStatus>()) available ? status->Enable() : status->Disable();
}
