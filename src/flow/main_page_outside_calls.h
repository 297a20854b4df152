#pragma once
#include <string>

#include "state/modules.h"

namespace engine {
class SceneObject;
}

// Calls the main page and the boot components make into boxes, pages and services of other
// subsystems. Each is wired at compile time to the component or routine when it exists and falls back
// to the box's named message (or does nothing) while it does not, so this folder builds on its own.
namespace main_page_calls {

void PlayFree(const AudioClipRef& clip);
void PlayLoop(const AudioClipRef& clip, engine::SceneObject* at);

// Animation trigger on an object's state machine, if it has one.
void FireTrigger(engine::SceneObject* obj, const char* trigger);

// A box's entry routines and a page's start; typed where the component exists, by message otherwise.
void StartShowMessage(engine::SceneObject* box);
void ShowMessageBox(engine::SceneObject* box);
void CallStart(engine::SceneObject* obj);

}  // namespace main_page_calls
