#include "content/flow/flow_look.h"
#include "content/online/race_parts.h"
#include "content/scenes/scene_icons.h"
#include "flow/page_main_game.h"
#include "locale/local_label.h"
#include "online/race_texts.h"
#include "online/color_bg_win_lose.h"
#include "online/run_effect_view_enemy.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/audio/sound_presets.h"
#include "platform/ui/ui_model_view.h"

namespace content::online {

using namespace flow_look;
namespace icons = scene_icons;
using engine::TransitionCondition;

namespace {

constexpr float kResultSeconds = 1.6f;

// "TriWin" and "TriLose" play the result (the text pops in and holds) and end with HideEffect;
// "TriClose" goes back to waiting.
void AddResultAnimations(engine::SceneObject& panel) {
    auto result = [](const char* name) {
        auto c = std::make_shared<engine::AnimationClip>(name, kResultSeconds);
        c->scale("TextMessage", 0, {0.3f, 0.3f, 1}).scale("TextMessage", 0.25f, {1.25f, 1.25f, 1});
        c->scale("TextMessage", 0.4f, {1, 1, 1}).scale("TextMessage", kResultSeconds, {1, 1, 1});
        c->event(kResultSeconds, "HideEffect");
        return c;
    };
    auto& sm = panel.add<engine::AnimationStateMachine>();
    sm.addState({"Wait", nullptr, 1, true});
    sm.addState({"Win", result("RaceWin"), 1, false});
    sm.addState({"Lose", result("RaceLose"), 1, false});
    sm.addTransition({"", "Win", {TransitionCondition::onTrigger("TriWin")}, -1, 0, false});
    sm.addTransition({"", "Lose", {TransitionCondition::onTrigger("TriLose")}, -1, 0, false});
    sm.addTransition({"", "Wait", {TransitionCondition::onTrigger("TriClose")}, -1, 0, false});
}

}  // namespace

engine::UiImage* BuildRacePanel(engine::Runtime& rt, PageMainGame& page) {
    engine::SceneObject* panel = page.panelViewEnemy.get();
    engine::SceneObject* backdrop = page.parentResultOnline.get();
    if (!panel || !backdrop) return nullptr;
    auto& race = panel->add<RunEffectViewEnemy>();

    // The opponent: avatar, a pulsing dot while the race runs, and under the pill the live view.
    engine::SceneObject& avatar = Node(rt, *panel, "AvatarEnemy", {-70, 0}, {44, 44});
    race.avatarEnemy = &AddImage(avatar, icons::Avatar(), engine::Color::white());
    race.avatarEnemy->raycastTarget = false;
    engine::SceneObject& vs = Node(rt, *panel, "Rival", {16, 0}, {110, 40});
    Localise(AddText(vs, "", 20, kText, "Title", engine::UiAlignment::middleLeft), race_texts::kRival);
    engine::SceneObject& loading = Node(rt, *panel, "ImageLoading", {78, 0}, {16, 16});
    AddImage(loading, CircleSprite(), kGo).raycastTarget = false;
    auto pulse = std::make_shared<engine::AnimationClip>("Pulse", 0.8f);
    pulse->scale("", 0, {0.6f, 0.6f, 1}).scale("", 0.4f, {1.2f, 1.2f, 1}).scale("", 0.8f, {0.6f, 0.6f, 1});
    loading.add<engine::AnimationStateMachine>().addState({"Pulse", pulse, 1, true});
    race.imageLoading = &loading;

    engine::SceneObject& live = Node(rt, *panel, "ImageShowLive", {40, -110}, {120, 160});
    engine::SceneObject& frame = FullNode(rt, live, "Frame");
    AddImage(frame, RoundedSprite(), kPanelEdge).raycastTarget = false;
    engine::SceneObject& back = FullNode(rt, live, "Back");
    back.get<engine::UiRect>()->sizeDelta = {-6, -6};
    AddImage(back, nullptr, {0.05f, 0.08f, 0.2f, 1}).raycastTarget = false;
    // The opponent's frames; shown from the first one on.
    engine::SceneObject& picture = FullNode(rt, live, "Picture");
    picture.get<engine::UiRect>()->sizeDelta = {-6, -6};
    engine::UiImage& view = AddImage(picture, nullptr, engine::Color::white());
    view.raycastTarget = false;
    picture.setShown(false);
    engine::SceneObject& check = FullNode(rt, live, "ImageCheck");
    race.imageCheck = &AddImage(check, nullptr, {1, 1, 1, 0});

    // The result, large over the street.
    engine::SceneObject& message = Node(rt, *panel, "TextMessage", {-130, -330}, {360, 200});
    race.textMessage = &AddText(message, "", 72, kText);
    race.myAni = panel;
    race.audioEffect = engine::synth::fanfare("RaceResult");
    AddResultAnimations(*panel);

    // The result screen replaces the play HUD, which the race's end hides: its backdrop and the
    // win/lose banner move out of the HUD to the page root, above the other layers.
    engine::SceneObject* root = page.containMainGame.get();
    if (root) {
        backdrop->setParent(root, false);
        if (engine::SceneObject* banner = page.panelTextEffectWinLose.get()) banner->setParent(root, false);
    }
    // The backdrop of the result screen.
    engine::SceneObject& background = FullNode(rt, *backdrop, "Background");
    auto& tint = backdrop->add<ColorBGWinLose>();
    tint.matBackground = &AddImage(background, nullptr, tint.winBackground);
    engine::SceneObject& glow = Node(rt, *backdrop, "Glow", {0, 80}, {520, 520});
    tint.matGlow = &AddImage(glow, CircleSprite(), tint.winGlow);
    tint.matBackground->raycastTarget = false;
    tint.matGlow->raycastTarget = false;
    // Over both, the stage the hero's result figure is drawn on.
    engine::SceneObject& stage = FullNode(rt, *backdrop, "ResultStage");
    stage.add<engine::UiModelView>();
    race.modelStage = &stage;
    backdrop->setShown(false);
    return &view;
}

}  // namespace content::online
