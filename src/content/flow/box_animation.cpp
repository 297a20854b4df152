/*
 * Builds short scale clips with named events and the state machines that play them on boxes,
 * banners and the count-down number. The box and tick clips are made on first use and shared from
 * then on, while a banner gets a clip of its own, since its path and length depend on the
 * arguments. The close and banner clips end by firing DeactiveBox, so those objects are first
 * given a DeactiveMessageBox.
 */
#include "content/flow/box_animation.h"

#include <memory>

#include "flow/deactive_message_box.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"

namespace content::flow_anim {
namespace {

using ClipPtr = std::shared_ptr<const engine::AnimationClip>;

ClipPtr OpenClip() {
    static ClipPtr clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("BoxOpen", 0.28f);
        // Overshoots to 1.06 at 0.18 s, then settles at exactly 1, the scale from which CloseClip
        // starts, so closing an open box makes no jump.
        c->scale("Panel", 0, {0.6f, 0.6f, 1}).scale("Panel", 0.18f, {1.06f, 1.06f, 1}).scale("Panel", 0.28f, {1, 1, 1});
        c->event(0, "PlayAudioShow");
        return c;
    }();
    return clip;
}

ClipPtr CloseClip() {
    static ClipPtr clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("BoxClose", 0.18f);
        c->scale("Panel", 0, {1, 1, 1}).scale("Panel", 0.06f, {1.04f, 1.04f, 1}).scale("Panel", 0.18f, {0.5f, 0.5f, 1});
        // Fires at the clip's full length, so the box stays visible until the shrink is done;
        // change both times together.
        c->event(0.18f, "DeactiveBox");
        return c;
    }();
    return clip;
}

void EnsureDeactive(engine::SceneObject& obj) {
    if (!obj.get<DeactiveMessageBox>()) obj.add<DeactiveMessageBox>();
}

}  // namespace

void AddBoxAnimations(engine::SceneObject& box) {
    EnsureDeactive(box);
    auto& sm = box.add<engine::AnimationStateMachine>();
    sm.unscaledTime = true;
    sm.addState({"Idle", nullptr, 1, true});
    sm.addState({"Open", OpenClip(), 1, false});
    sm.addState({"Close", CloseClip(), 1, false});
    sm.addTransition({"", "Open", {engine::TransitionCondition::onTrigger("TriOpen")}, -1, 0, true});
    sm.addTransition({"", "Close", {engine::TransitionCondition::onTrigger("TriClose")}, -1, 0, true});
}

void AddBannerAnimation(engine::SceneObject& banner, const std::string& stateName, float seconds) {
    EnsureDeactive(banner);
    auto clip = std::make_shared<engine::AnimationClip>(stateName.empty() ? "BannerShow" : stateName, seconds);
    const char* path = nullptr;
    // The name is copied because `path` points into it; the banner's children must exist before
    // this call.
    std::string holder = banner.child(1) ? banner.child(1)->name() : std::string();
    if (!holder.empty()) path = holder.c_str();
    if (path) {
        // With 2 seconds the keys fall at 0, 0.22, 0.36, 1.75 and 2. They stay in time order only
        // while `seconds` is above 0.61.
        clip->scale(path, 0, {0.2f, 0.2f, 1})
            .scale(path, 0.22f, {1.15f, 1.15f, 1})
            .scale(path, 0.36f, {1, 1, 1})
            .scale(path, seconds - 0.25f, {1, 1, 1})
            .scale(path, seconds, {0.8f, 0.8f, 1});
    }
    clip->event(seconds, "DeactiveBox");
    auto& sm = banner.add<engine::AnimationStateMachine>();
    if (stateName.empty()) {
        sm.addState({"BannerShow", clip, 1, false});
    } else {
        sm.addState({"Idle", nullptr, 1, true});
        sm.addState({stateName, clip, 1, false});
    }
}

void AddCountTick(engine::SceneObject& number) {
    static ClipPtr clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("CountTick", 1.0f);
        c->scale("", 0, {1.7f, 1.7f, 1}).scale("", 0.25f, {0.95f, 0.95f, 1}).scale("", 0.4f, {1, 1, 1});
        c->event(1.0f, "UpdateValueCount");
        return c;
    }();
    auto& sm = number.add<engine::AnimationStateMachine>();
    sm.unscaledTime = true;
    // The state loops; the pop settles by 0.4 s and the number then rests until the event at 1 s.
    sm.addState({"Tick", clip, 1, true});
}

}  // namespace content::flow_anim
