/*
 * Pauses the run by setting the time scale to 0 and offers two ways out. Resuming leaves the scale
 * at 0 and hands over to the count-down box. Going home restores the scale itself, banks the score
 * and coins, and resets the main page.
 */
#include "flow/message_game.h"

#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "flow/message_time_count.h"
#include "flow/page_main_game.h"
#include "platform/log.h"
#include "platform/core/runtime.h"

void MessageGame::ShowMessageBox() {
    Modules::SetStatusButShareVideo(butShareVideo.get());
    UpdateLanguages();
    engine::runtime().setTimeScale(0);
    shownFrame_ = engine::runtime().time().frameCount;
}

void MessageGame::UpdateLanguages() {
    SetLocalText(textSetting.get(), AllLanguages::playSetting);
    SetLocalText(textGoHome.get(), AllLanguages::playGoHome);
    SetLocalText(textButUpVideo.get(), AllLanguages::menuUpVideo);
}

// The back key acts as the close button while the box is shown. If the box opened in frame 500, a
// press in frame 500 is ignored and one in frame 501 closes it.
void MessageGame::onFrame() {
    engine::Runtime& rt = engine::runtime();
    if (!rt.input().backKeyDown() || rt.time().frameCount == shownFrame_) return;
    if (object() && object()->shown()) ButtonCloseClick();
}

void MessageGame::ButtonCloseClick() {
    // A count-down already running resumes the game; a second one would leave a stray number behind.
    if (countTimeResume && countTimeResume->shownSelf()) return;
    engine::logLine("resume");
    flow_calls::FireTrigger(object(), "TriClose");
    if (engine::SceneObject* box = countTimeResume.get()) {
        box->setShown(true);
        if (auto* count = box->get<MessageTimeCount>()) {
            // The template has to be set before StartCount, which copies it.
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageGame::ButtonHomeClick() {
    // This way out runs no count-down, so the time scale has to be restored here or it would stay
    // at 0.
    engine::runtime().setTimeScale(1);
    Modules::UpdateIndexRunTerrain();
    // Only a higher score replaces the best: with a best of 900, a run of 850 leaves it alone and
    // a run of 950 stores 950. The coins are added either way.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    if (object()) object()->setShown(false);
    Modules::autoTapPlay = false;
    // Comes last because the totals above are built from the run's score and coins, which must be
    // read before the reset.
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

bool MessageGame::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "ShowMessageBox") {
        ShowMessageBox();
        return true;
    }
    return false;
}
