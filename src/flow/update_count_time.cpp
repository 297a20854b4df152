/*
 * Counts down by message and, at the end, lets game time run again and removes its box.
 */
#include "flow/update_count_time.h"

#include "platform/core/runtime.h"
#include "platform/ui/ui_text.h"

void UpdateCountTime::ShowValue() {
    engine::UiText* text = myText.get();
    // Falls back to the text on its own object when myText is not set.
    if (!text && object()) text = object()->get<engine::UiText>();
    if (text) text->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    // From 3 the calls show 2, 1 and 0; the third one ends the count.
    timeBegin -= 1;
    ShowValue();
    if (timeBegin > 0) return;
    engine::runtime().setTimeScale(1);
    if (parentMe) parentMe->setShown(false);
    if (object()) object()->destroy();
}

bool UpdateCountTime::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "UpdateValueCount") {
        UpdateValueCount();
        return true;
    }
    return false;
}
