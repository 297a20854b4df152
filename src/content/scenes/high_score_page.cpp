/*
 * Builds the new-best screen as a hidden canvas and wires it to its PageHighScore component. A
 * full-screen button lies behind a band with the title and score and a lower strip with the hint;
 * a press calls TapToContinue on the component. The builder stores the three text labels in the
 * component, which can then change them, and returns the root and the component.
 */
#include "content/scenes/high_score_page.h"

#include "content/flow/flow_look.h"
#include "content/scenes/scene_icons.h"
#include "online/page_high_score.h"
#include "platform/ui/ui_canvas.h"
#include "progression/effect_up_score.h"

namespace content {
namespace {
namespace look = flow_look;
using engine::Color;

constexpr Color kSky{0.03f, 0.05f, 0.14f, 0.30f};
constexpr Color kBand{0.05f, 0.08f, 0.20f, 0.82f};
}  // namespace

HighScorePage BuildHighScorePage(engine::Runtime& rt) {
    engine::SceneObject& root = look::CanvasRoot(rt, "ContainHighScore", 5);
    engine::SceneObject& holder = rt.create("MainCamera", &root);
    PageHighScore& page = holder.add<PageHighScore>();
    engine::Handle<PageHighScore> target(&page);

    // The whole screen is the tap; the street and the running hero show through it.
    engine::SceneObject& tap = look::FullNode(rt, root, "ButtonTapToContinue");
    look::AddImage(tap, nullptr, kSky);
    tap.add<engine::UiButton>().addClickListener([target] {
        // The handle is checked at each press, so a press after the page component is gone does
        // nothing.
        if (PageHighScore* p = target.get()) p->TapToContinue();
    });

    engine::SceneObject& band = look::Node(rt, root, "Band", {0, 250}, {480, 220});
    // The band lies over part of the tap button, so its image must let presses through.
    look::AddImage(band, nullptr, kBand).raycastTarget = false;
    look::Icon(rt, band, "Glow", {0, -10}, 230, look::CircleSprite(), Color(1, 0.78f, 0.18f, 0.16f));
    look::Icon(rt, band, "Star", {0, 66}, 64, scene_icons::Star(), look::kAccent);
    engine::SceneObject& title = look::Node(rt, band, "TextTitleHighScore", {0, 10}, {440, 56});
    page.textTitleHighScore = &look::AddText(title, "New high score!", 42, look::kAccent);
    engine::SceneObject& score = look::Node(rt, band, "TextHighScore", {0, -58}, {440, 84});
    page.textHighScore = &look::AddText(score, "0", 76, look::kText);
    score.add<EffectUpScore>();

    engine::SceneObject& tapNote = look::Node(rt, root, "TextTapToContinue", {0, -330}, {440, 50});
    look::AddImage(tapNote, look::RoundedSprite(), kBand).raycastTarget = false;
    engine::SceneObject& tapText = look::Node(rt, tapNote, "Text", {0, 0}, {420, 44});
    page.textTapToContinue = &look::AddText(tapText, "Tap to continue", 30, look::kText);

    // Hidden last, once the whole tree is built; whoever opens the page has to show the root.
    root.setShown(false);
    return {&root, &page};
}

}  // namespace content
