#include "online/message_result_online.h"

#include "flow/local_text.h"
#include "flow/main_page_outside_calls.h"
#include "flow/page_main_game.h"
#include "platform/core/scene_object.h"

void MessageResultOnline::ShowMessageBox() { SetLocalText(textButOkay.get(), AllLanguages::playBonusButton); }

void MessageResultOnline::ButtonOkayClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    main_page_calls::ShowInterstitial();  // the main page's path to the advertising manager
    Modules::UpdateIndexRunTerrain();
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
