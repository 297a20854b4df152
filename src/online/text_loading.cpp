/*
 * Animates a caption by a call that schedules its own successor: CallStart takes the localised
 * word and UpdateText appends the dots.
 */
#include "online/text_loading.h"

#include "flow/local_text.h"
#include "platform/ui/ui_text.h"

namespace {
constexpr float kFirstDots = 0.25f;
constexpr float kEvery = 1.0f;
constexpr int kMostDots = 3;
}  // namespace

void TextLoading::CallStart() {
    originText = LocalText(AllLanguages::topLoading);
    // Ends the chain of an earlier start, which would otherwise keep running beside the new one.
    cancelCall("UpdateText");
    numDots = 0;
    callAfter("UpdateText", kFirstDots, [this] { UpdateText(); });
}

void TextLoading::UpdateText() {
    numDots = numDots + 1 > kMostDots ? 0 : numDots + 1;
    if (engine::UiText* text = textLoading.get()) text->text = originText + std::string(static_cast<size_t>(numDots), '.');
    callAfter("UpdateText", kEvery, [this] { UpdateText(); });
}
