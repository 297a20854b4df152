/*
 * Forwards calls to whichever component an object carries: typed lookups come first, and a message
 * of the same name is sent when none of them matches. A null object makes the call do nothing.
 */
#include "flow/main_page_outside_calls.h"

#include "flow/message_buy_keys.h"
#include "flow/message_game.h"
#include "flow/message_save_me.h"
#include "monetisation/cooldown_box.h"
#include "online/page_achievement.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/scene_object.h"

namespace main_page_calls {

// The false marks the clip as an ordinary sound, so it plays at pitch 1 and leaves the coin streak
// alone.
void PlayFree(const AudioClipRef& clip) { Modules::PlayAudioClipFree(clip, false); }

void PlayLoop(const AudioClipRef& clip, engine::SceneObject* at) { Modules::PlayAudioClipLoop(clip, at); }

void FireTrigger(engine::SceneObject* obj, const char* trigger) {
    if (!obj) return;
    if (auto* sm = obj->get<engine::AnimationStateMachine>()) sm->setTrigger(trigger);
}

void StartShowMessage(engine::SceneObject* box) {
    if (!box) return;
    // Returning here keeps a box from getting both the direct call and the message.
    if (auto* saveMe = box->get<MessageSaveMe>()) return saveMe->StartShowMessage();
    if (auto* buyKeys = box->get<MessageBuyKeys>()) return buyKeys->StartShowMessage();
    box->send("StartShowMessage");
}

void ShowMessageBox(engine::SceneObject* box) {
    if (!box) return;
    if (auto* pause = box->get<MessageGame>()) return pause->ShowMessageBox();
    if (auto* cooldown = box->get<CooldownBox>()) return cooldown->ShowMessageBox();
    box->send("ShowMessageBox");
}

void CallStart(engine::SceneObject* obj) {
    if (!obj) return;
    if (auto* rankings = obj->get<PageAchievement>()) return rankings->CallStart();
    // LoadController, for one, answers this message in its receive.
    obj->send("CallStart");
}

}  // namespace main_page_calls
