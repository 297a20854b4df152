/*
 * Fills the rating texts when the StartShowMessage message arrives and closes the box by animation
 * trigger. Rating also stores clickRate as 1, which closing does not.
 */
#include "flow/message_rate_game.h"

#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"

void MessageRateGame::StartShowMessage() {
    SetLocalText(textTitle.get(), AllLanguages::menuRate);
    // The note takes font list B; the title and button use the default, list A.
    SetLocalText(textNote.get(), AllLanguages::menuNoteRate, AllLanguages::listFontLangB);
    SetLocalText(textButton.get(), AllLanguages::menuButtonRate);
}

void MessageRateGame::ButtonRateClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    flow_calls::FireTrigger(object(), "TriClose");
}

void MessageRateGame::ButtonCloseClick() {
    flow_calls::FireTrigger(object(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

bool MessageRateGame::receive(std::string_view message, const engine::MessageArg&) {
    if (message != "StartShowMessage") return false;
    StartShowMessage();
    return true;
}
