/*
 * Fills a page's score lines when the "CallStart" message arrives and goes back to the main page
 * on a button click, with Modules as the shared state.
 */
#include "content/scenes/page_stand_in.h"

#include <cmath>

#include "flow/page_main_game.h"
#include "platform/ui/ui_text.h"

namespace {
// Rounds down: 1234.9 becomes "1234".
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }
}  // namespace

void PageStandIn::CallStart() {
    // The flag is cleared below, so the score shows once per run; another CallStart blanks the
    // line unless the flag is set again.
    const bool afterRun = Modules::showScorePlay;
    if (auto* t = textScore.get()) t->text = afterRun ? "Score " + Whole(Modules::scorePlayer) : std::string();
    if (auto* t = textBest.get()) t->text = "Best " + Whole(Modules::totalScore);
    Modules::showScorePlay = false;
}

void PageStandIn::ButtonHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (auto* root = pageRoot.get()) root->setShown(false);
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

void PageStandIn::ButtonPlayClick() {
    // Set first, so the flag is already true when ButtonHomeClick reaches ResetGame.
    Modules::autoTapPlay = true;
    ButtonHomeClick();
}

bool PageStandIn::receive(std::string_view message, const engine::MessageArg&) {
    if (message != "CallStart") return false;
    CallStart();
    return true;
}
