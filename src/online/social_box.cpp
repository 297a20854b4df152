#include "online/social_box.h"

#include "platform/animation/animation_state_machine.h"
#include "platform/core/scene_object.h"

void OpenSocialBox(engine::SceneObject* box) {
    if (!box) return;
    // The newest screen is drawn over the others (the log-in opens over the share dialog).
    if (engine::SceneObject* parent = box->parent()) box->setSiblingIndex(static_cast<int>(parent->childCount()) - 1);
    box->setShown(true);
    if (auto* sm = box->get<engine::AnimationStateMachine>()) sm->setTrigger("TriOpen");
}

void CloseSocialBox(engine::SceneObject* box) {
    if (!box) return;
    if (auto* sm = box->get<engine::AnimationStateMachine>()) sm->setTrigger("TriClose");
    else box->setShown(false);
}
