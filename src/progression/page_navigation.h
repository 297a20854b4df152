#pragma once
#include "state/modules.h"

namespace engine {
class SceneObject;
}

// The ways out of the shop and selection pages, shared by both: back to the main page (its Home
// button and the back key), straight into a run (Play), or over to the leaderboard page (Rank).
namespace page_navigation {

// The button sound every page button plays first.
void PlayButtonSound();

// Shows the main page and hides `page`; after a finished run the main page resets for the next one.
void GoHome(engine::SceneObject* page);

// Plays the tap sound and returns to the main page asking it to start a run at once: a reset main
// page starts the run itself (autoTapPlay), otherwise CheckTapNow starts it.
void PlayFrom(engine::SceneObject* page);

// Shows the leaderboard page (Modules::containAchievement), hides `page` and starts whatever page
// component stands under the leaderboard root's child "MainCamera".
void OpenRankings(engine::SceneObject* page);

// The page component `T` on the child "MainCamera" of a page root; null when there is none.
template <class T>
T* PageOn(engine::SceneObject* root) {
    engine::SceneObject* camera = Modules::GetChildGameObject(root, "MainCamera");
    return camera ? camera->get<T>() : nullptr;
}

}  // namespace page_navigation
