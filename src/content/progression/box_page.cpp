/*
 * Builds the mystery-box page around a PageOpenMysteryBox component, which gets the frame's
 * balances, the text fields and the model templates through its fields. The prize holder is placed
 * among the page's models at once, while the box, glow, burst and prizes are handed over as
 * templates. Taps on the clear surface and on the home button both end in TapScene, so the page
 * has a single way forward.
 */
#include <memory>

#include "content/progression/box_models.h"
#include "content/progression/page_frame.h"
#include "content/progression/progression_content.h"
#include "content/scenes/scene_icons.h"
#include "content/companions/companion_kit.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/ui/ui_model_view.h"
#include "progression/page_open_mystery_box.h"

namespace content {
namespace {

namespace look = flow_look;
namespace frame = page_frame;
using engine::Color;

// The prize display's parent: pops the prize up on "TriOpen".
engine::SceneObject& PrizeHolder(engine::Runtime& rt, engine::SceneObject& models) {
    engine::SceneObject& holder = companions::kit::Joint(rt, models, "ContainItemBonus", {0, 40, 0});
    auto idle = std::make_shared<engine::AnimationClip>("PrizeIdle", 1.0f);
    idle->scale("", 0, {1, 1, 1}).scale("", 1.0f, {1, 1, 1});
    auto open = std::make_shared<engine::AnimationClip>("PrizeOpen", 0.4f);
    open->scale("", 0, {0.1f, 0.1f, 0.1f}).scale("", 0.28f, {1.25f, 1.25f, 1.25f}).scale("", 0.4f, {1, 1, 1});
    // The machine sits on the holder and not on a prize, so the same pop serves whichever prize is
    // put under it. The size overshoots to 1.25 at 0.28 s before settling at 1.
    auto& sm = holder.add<engine::AnimationStateMachine>();
    sm.addState({"Idle", idle, 1, true});
    sm.addState({"Open", open, 1, false});
    sm.addTransition({"", "Open", {engine::TransitionCondition::onTrigger("TriOpen")}, -1, 0, true});
    return holder;
}

}  // namespace

engine::SceneObject& BuildBoxPage(engine::Runtime& rt) {
    // The last argument leaves out the bottom bar, so this page must not use the frame's rank and
    // play buttons.
    frame::Frame f = frame::BuildFrame(rt, "ContainOpenBox", scene_icons::Cart(), false);
    engine::SceneObject& root = *f.root;
    auto& page = f.camera->add<PageOpenMysteryBox>();
    page.textCoin = f.textCoin;
    page.textKey = f.textKey;
    page.textBox = f.textThird;
    page.containModels = f.models->object();
    page.containItemBonus = &PrizeHolder(rt, *f.models->object());
    page.mysteryBox = &box_models::BuildMysteryBox(rt);
    page.effectAura = &box_models::BuildAura(rt);
    page.effectExplosion = &box_models::BuildExplosion(rt);
    page.listItemBonus = box_models::BuildPrizes(rt);
    // The home button leads on like a tap: a box is never left unopened.
    frame::Bind(f.home, page, [](PageOpenMysteryBox& p) { p.TapScene(); });
    // Home starts hidden but is already bound, so showing it is enough to make it work.
    f.home.object->setShown(false);

    // Title, note and status are pinned to the bottom centre at heights 236, 190 and 90, which
    // keeps their distance from the lower edge on any canvas height.
    engine::SceneObject& title = frame::Pinned(rt, root, "TextTitleItem", {0.5f, 0}, {0, 236}, {440, 50});
    page.textTitleItem = &look::AddText(title, "", 34, look::kAccent);
    engine::SceneObject& note = frame::Pinned(rt, root, "TextNoteItem", {0.5f, 0}, {0, 190}, {420, 44});
    page.textNoteItem = &look::AddText(note, "", 18, look::kSoftText, "Body");
    engine::SceneObject& status = frame::Pinned(rt, root, "TextStatus", {0.5f, 0}, {0, 90}, {420, 60});
    look::AddImage(status, look::RoundedSprite(), frame::kPill).raycastTarget = false;
    engine::SceneObject& statusText = look::Node(rt, status, "Text", {0, 0}, {400, 50});
    page.textStatus = &look::AddText(statusText, "", 28, look::kText);

    // A tap anywhere on the page; drawn clear, above everything but the balances.
    engine::SceneObject& tap = look::FullNode(rt, root, "TapArea");
    // The image has neither sprite nor opacity; it is there to give the button a graphic that
    // covers the page and can be hit.
    engine::UiImage& surface = look::AddImage(tap, nullptr, Color(0, 0, 0, 0));
    auto& button = tap.add<engine::UiButton>();
    button.targetGraphic = &surface;
    engine::Handle<PageOpenMysteryBox> target(&page);
    button.addClickListener([target] {
        if (PageOpenMysteryBox* p = target.get()) p->TapScene();
    });
    return root;
}

}  // namespace content
