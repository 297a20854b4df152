/*
 * Moves the player between page roots, showing the target before hiding the page being left. Null
 * roots are skipped, so a missing page does not stop the rest. What follows the swap depends on
 * the route: a reset after a finished run, a start of play, or a "CallStart" message to the
 * rankings page.
 */
#include "progression/page_navigation.h"

#include "flow/page_main_game.h"
#include "platform/core/scene_object.h"

namespace page_navigation {
namespace {

void SwapTo(engine::SceneObject* target, engine::SceneObject* page) {
    if (target) target->setShown(true);
    if (page) page->setShown(false);
}

}  // namespace

void PlayButtonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

void GoHome(engine::SceneObject* page) {
    PlayButtonSound();
    SwapTo(Modules::containMainGame.get(), page);
    if (Modules::statusGame != StatusGame::over) return;
    if (PageMainGame* main = PageMainGame::Find()) main->ResetGame();
}

void PlayFrom(engine::SceneObject* page) {
    // Set before ResetGame is called, because the reset main page relies on it to start the run.
    Modules::autoTapPlay = true;
    SwapTo(Modules::containMainGame.get(), page);
    PageMainGame* main = PageMainGame::Find();
    if (!main) return;
    if (Modules::statusGame == StatusGame::over)
        main->ResetGame();
    else
        main->CheckTapNow();
}

void OpenRankings(engine::SceneObject* page) {
    PlayButtonSound();
    engine::SceneObject* rankings = Modules::containAchievement.get();
    SwapTo(rankings, page);
    // The leaderboard page belongs to the online pages; any page there answers "CallStart".
    if (engine::SceneObject* camera = Modules::GetChildGameObject(rankings, "MainCamera")) camera->send("CallStart");
}

}  // namespace page_navigation
