#pragma once
#include <string>

#include "state/modules.h"

namespace engine {
class SceneObject;
}

// Calls the run lifecycle and the mission boxes make into components and shared routines of other
// subsystems (main page, pages, hero, chaser, pickups, rival list, sounds, share button). Each is wired
// at compile time to the component or routine when it exists and does nothing while it does not, so
// this folder builds on its own while the rest of the game is written.
namespace flow_calls {

// Shared sound and share-video button helpers of Modules.
void PlayFree(const AudioClipRef& clip);
void SetStatusButShareVideo(engine::SceneObject* button);

// Main page.
void MainPageUpdateNeedKeys(int total);
void MainPageUpdateKeys();
void MainPageResetGame();
void MainPageReCreateButtonItemBuys();

// Shows a page root, hides the main page and starts the page on the root's child "MainCamera".
void OpenPage(engine::SceneObject* root);

// Hero and chaser of the run.
engine::SceneObject* HeroObject();
void HeroResetItemUse();
void HeroReStart();
void HeroSetRunning();
void ChaserReStart();

// Street and rivals.
void ResetAllItems();
void StartRivalFetch();
// Resets and hides the barriers and pickups whose colliders lie within `radius` of `center`.
void ClearAround(engine::Vec3 center, float radius);

// Animation trigger on an object's state machine, if it has one.
void FireTrigger(engine::SceneObject* obj, const char* trigger);
// Plays a named state of an object's state machine from its start.
void PlayState(engine::SceneObject* obj, const char* state);
// Starts the particle effects on an object.
void PlayParticles(engine::SceneObject* obj);

}  // namespace flow_calls
