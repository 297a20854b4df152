#include "flow/message_rate_game.h"

#include "flow/local_text.h"
#include "flow/main_page_outside_calls.h"

void MessageRateGame::StartShowMessage() {
    SetLocalText(textTitle.get(), AllLanguages::menuRate);
    SetLocalText(textNote.get(), AllLanguages::menuNoteRate, AllLanguages::listFontLangB);
    SetLocalText(textButton.get(), AllLanguages::menuButtonRate);
}

void MessageRateGame::ButtonRateClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    main_page_calls::FireTrigger(object(), "TriClose");
}

void MessageRateGame::ButtonCloseClick() {
    main_page_calls::FireTrigger(object(), "TriClose");
    main_page_calls::PlayFree(Modules::audioButton);
}

bool MessageRateGame::receive(std::string_view message, const engine::MessageArg&) {
    if (message != "StartShowMessage") return false;
    StartShowMessage();
    return true;
}
