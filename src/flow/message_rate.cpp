/*
 * Fills the rating box in the current language and closes it through the TriClose animation
 * trigger. Only the rate button sets clickRate to 1 and saves it; the close button leaves it
 * untouched.
 */
#include "flow/message_rate.h"

#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"

void MessageRate::StartShowMessage() {
    SetLocalText(textTitle.get(), AllLanguages::menuRate);
    SetLocalText(textNote.get(), AllLanguages::menuNoteRate, AllLanguages::listFontLangB);
    SetLocalText(textButton.get(), AllLanguages::menuButtonRate);
}

void MessageRate::ButtonRateClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    flow_calls::FireTrigger(object(), "TriClose");
}

void MessageRate::ButtonCloseClick() {
    flow_calls::FireTrigger(object(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}
