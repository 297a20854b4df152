/*
 * Gives the player a second try at a revival that could not be paid. Applying calls HandleReborn
 * again; a failed retry ends the run just as cancelling does, so both buttons settle the run
 * before the box is hidden.
 */
#include "flow/message_buy_keys.h"

#include "flow/page_main_game.h"
#include "flow/run_lifecycle.h"
#include "platform/core/scene_object.h"
#include "state/modules.h"

void MessageBuyKeys::StartShowMessage() {
    PageMainGame* page = PageMainGame::Find();
    if (!page) return;
    page->UpdateNeedKeys(SaveMePrice());
    page->UpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
    // A true result means the hero was revived, so the run must not be ended below.
    if (Modules::HandleReborn()) {
        Hide();
        return;
    }
    EndRunWithoutRevival();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Hide();
}

void MessageBuyKeys::ButtonCancel() {
    EndRunWithoutRevival();
    Hide();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageBuyKeys::Hide() {
    if (object()) object()->setShown(false);
}

bool MessageBuyKeys::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "StartShowMessage") {
        StartShowMessage();
        return true;
    }
    return false;
}
