/*
 * Starts the count-down by copying a number template under this box, so each start gets its own
 * number and the template stays unchanged. effectTimeShow has to be set before StartCount; without
 * it only the caption is filled.
 */
#include "flow/message_time_count.h"

#include "flow/local_text.h"
#include "flow/update_count_time.h"
#include "platform/core/runtime.h"

void MessageTimeCount::StartCount() {
    SetLocalText(textStartIn.get(), AllLanguages::playStartIn);
    engine::SceneObject* tpl = effectTimeShow.get();
    if (!tpl || !object()) return;
    engine::SceneObject& number = engine::runtime().copy(*tpl, object());
    number.setLocalPosition(pointShow);
    number.setLocalRotation(engine::Quat{});
    if (auto* count = number.get<UpdateCountTime>()) {
        count->parentMe = object();
        // The start value must be in place before ShowValue is called.
        count->timeBegin = numberBegin;
        count->ShowValue();
    }
}
