#include "content/scenes/effect_panel.h"

#include <memory>

#include "content/flow/flow_look.h"
#include "flow/run_effect_panel.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"

namespace content {
namespace {

constexpr engine::Color kCurtain{0.07f, 0.11f, 0.26f, 1};

// Closing takes half of the loader's 1.2 s wait; opening is quick, so the menu is up a moment after
// the game scene is: a slow roll left the player looking at a plain curtain for most of a second.
constexpr float kCloseSeconds = 0.5f;
constexpr float kOpenSeconds = 0.2f;

std::shared_ptr<const engine::AnimationClip> Roll(const char* name, float from, float to, float seconds) {
    auto c = std::make_shared<engine::AnimationClip>(name, seconds);
    c->scale("Curtain", 0, {1, from, 1}).scale("Curtain", seconds, {1, to, 1});
    return c;
}

}  // namespace

engine::SceneObject& BuildEffectPanel(engine::Runtime& rt, engine::SceneObject& canvas, bool startOpen) {
    namespace look = flow_look;
    engine::SceneObject& panel = look::FullNode(rt, canvas, "EffectPanel");
    engine::SceneObject& curtain = look::FullNode(rt, panel, "Curtain");
    curtain.get<engine::UiRect>()->pivot = {0.5f, 1};  // rolls up to the top edge
    look::AddImage(curtain, nullptr, kCurtain).raycastTarget = false;
    // The title rides on the curtain, so the covered screen still says what is coming.
    engine::SceneObject& title = look::Node(rt, curtain, "Title", {0, 150}, {440, 120});
    look::AddText(title, "Zorvik!", 84, look::kAccent).raycastTarget = false;
    curtain.setLocalScale({1, startOpen ? 1.0f : 0.0f, 1});
    auto& sm = panel.add<engine::AnimationStateMachine>();
    sm.addState({"Idle", nullptr, 1, true});
    sm.addState({"Open", Roll("CurtainOpen", 1, 0, kOpenSeconds), 1, false});
    sm.addState({"Close", Roll("CurtainClose", 0, 1, kCloseSeconds), 1, false});
    sm.addTransition({"", "Open", {engine::TransitionCondition::onTrigger("TriOpen")}, -1, 0, true});
    sm.addTransition({"", "Close", {engine::TransitionCondition::onTrigger("TriClose")}, -1, 0, true});
    panel.addWith<RunEffectPanel>([&](RunEffectPanel& p) { p.startOpen = startOpen; });
    if (!startOpen) panel.setShown(false);
    return panel;
}

}  // namespace content
