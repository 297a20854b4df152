/*
 * Closes an online race from its okay button: the score is kept if it beats the best, the race's
 * coins join the total, and both are saved before the game is reset.
 */
#include "online/message_result_online.h"

#include "flow/local_text.h"
#include "flow/page_main_game.h"
#include "monetisation/ad_manager.h"
#include "platform/core/scene_object.h"

void MessageResultOnline::ShowMessageBox() { SetLocalText(textButOkay.get(), AllLanguages::playBonusButton); }

void MessageResultOnline::ButtonOkayClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (AdManager* ads = AdManager::instance.get()) ads->ShowInterstitial();
    Modules::UpdateIndexRunTerrain();
    // An equal score is not written again.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    if (object()) object()->setShown(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}
