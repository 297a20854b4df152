/*
 * Builds the five banners of the run's HUD and returns them together, all hidden. BuildRunBanners
 * calls one builder per panel; each hangs a fixed tree of named nodes under the given hud, with
 * empty or placeholder texts. Three of the panels also get a banner animation with its own length,
 * while the missions and challenge panels have none.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "platform/ui/gradient.h"
#include "platform/ui/ui_layout_group.h"

namespace content::flow {

using namespace flow_look;

namespace {

// The panel node itself has no image: the backing is a full-size child, added before anything a
// caller adds, so Back stays child 0 and the caller's content starts at child 1.
engine::SceneObject& Banner(engine::Runtime& rt, engine::SceneObject& hud, const std::string& name, engine::Vec2 center,
                            engine::Vec2 size, engine::Color back = kBannerBack) {
    engine::SceneObject& banner = Node(rt, hud, name, center, size);
    engine::SceneObject& backObj = FullNode(rt, banner, "Back");
    // The backing is left out of hit tests, so a banner over the street does not swallow the
    // player's touches.
    AddImage(backObj, RoundedSprite(), back).raycastTarget = false;
    return banner;
}

// A big banner line whose colour runs from `end` at the bottom to white at the top.
engine::UiText& GradientLine(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, float y,
                             float size) {
    // The box is 1.3 times the letter size, so a 50 line gets 65 of height and a 70 line gets 91.
    engine::SceneObject& line = Node(rt, parent, name, {0, y}, {440, size * 1.3f});
    engine::UiText& text = AddText(line, "", size, kText);
    auto& gradient = line.add<engine::Gradient>();
    gradient.startColor = engine::Color::white();
    gradient.endColor = {1, 0.59f, 0, 1};
    return text;
}

engine::SceneObject& MissionsBanner(engine::Runtime& rt, engine::SceneObject& hud) {
    engine::SceneObject& panel = Banner(rt, hud, "PanelMissions", {-150, 300}, {160, 58});
    // No sprite yet: only the icon's place, size and tint are fixed here.
    Icon(rt, panel, "IconMissions", {-48, 0}, 46, nullptr, kText);
    engine::SceneObject& text = Node(rt, panel, "TextMissions", {24, 0}, {96, 46});
    AddText(text, "0/0", 28, kText);
    return panel;
}

engine::SceneObject& ChallengeBanner(engine::Runtime& rt, engine::SceneObject& hud) {
    // Under the counters and the rival panel, so none of them covers another.
    engine::SceneObject& panel = Banner(rt, hud, "PanelChallenge", {0, 158}, {340, 58},
                                         {0.50f, 0.68f, 0.95f, 0.92f});  // light enough for the dark pending letters
    engine::SceneObject& content = Node(rt, panel, "Content", {0, 0}, {320, 52});
    auto& row = content.add<engine::UiLayoutGroup>();
    row.axis = engine::UiLayoutGroup::Axis::horizontal;
    row.spacing = 4;
    row.childAlignment = engine::UiAlignment::middleCenter;
    // Children keep their own size and are only placed side by side. At 30 wide with 4 between,
    // nine letters take 302 and fit the 320 row; ten would take 336.
    row.controlChildWidth = row.controlChildHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    engine::SceneObject& letter = Node(rt, content, "Text", {0, 0}, {30, 48});
    AddText(letter, "", 36, kText);
    return panel;
}

engine::SceneObject& RewardBanner(engine::Runtime& rt, engine::SceneObject& hud) {
    // Low on the screen, over road already passed: the street ahead stays clear.
    engine::SceneObject& panel = Banner(rt, hud, "PanelBonus", {0, -250}, {300, 130});
    // Created straight after Back, which makes it child 1, the child the banner animation pops in.
    // A node put between the two would be animated instead.
    engine::SceneObject& content = Node(rt, panel, "Content", {0, 0}, {300, 130});
    engine::SceneObject& title = Node(rt, content, "TextTitle", {0, 42}, {280, 36});
    AddText(title, "", 26, kAccent);
    Icon(rt, content, "IconBonus", {-50, -16}, 64, nullptr, kText);
    engine::SceneObject& amount = Node(rt, content, "TextBonus", {40, -16}, {120, 50});
    AddText(amount, "", 36, kText, "Title", engine::UiAlignment::middleLeft);
    flow_anim::AddBannerAnimation(panel, "", 2.2f);
    return panel;
}

engine::SceneObject& BonusRoadBanner(engine::Runtime& rt, engine::SceneObject& hud) {
    // Over the sky line, above the road ahead.
    engine::SceneObject& panel = Node(rt, hud, "PanelTextEffectBonus", {0, 170}, {460, 150});
    Icon(rt, panel, "Glow", {0, 0}, 150, CircleSprite(), {1, 0.7f, 0.2f, 0.18f});
    engine::SceneObject& texts = Node(rt, panel, "Texts", {0, 0}, {460, 150});
    // The line centres lie 64 apart and each box is 65 high, so the two lines stack with no gap.
    GradientLine(rt, texts, "TextTop", 34, 50);
    GradientLine(rt, texts, "TextDown", -30, 50);
    flow_anim::AddBannerAnimation(panel, "TextEffectBonusRoadRun", 2.4f);
    return panel;
}

engine::SceneObject& WinLoseBanner(engine::Runtime& rt, engine::SceneObject& hud) {
    engine::SceneObject& panel = Node(rt, hud, "PanelTextEffectWinLose", {0, 150}, {460, 260});
    Icon(rt, panel, "Glow", {0, 20}, 240, CircleSprite(), {1, 1, 1, 0.12f});
    // Texts has to stay the second child, after Glow, for the same reason as Content in the reward
    // banner: the result, title and coins then move as one.
    engine::SceneObject& texts = Node(rt, panel, "Texts", {0, 0}, {460, 260});
    GradientLine(rt, texts, "TextResult", 60, 70);
    engine::SceneObject& title = Node(rt, texts, "TextTitle", {0, -18}, {420, 40});
    AddText(title, "", 30, kText);
    engine::SceneObject& coins = Node(rt, texts, "TextCoins", {0, -68}, {420, 46});
    AddText(coins, "", 34, kAccent);
    flow_anim::AddBannerAnimation(panel, "TextEffectWinLoseRun", 3.0f);
    return panel;
}

}  // namespace

RunBanners BuildRunBanners(engine::Runtime& rt, engine::SceneObject& hud) {
    // The fields are filled by position and share one type, so two swapped calls would still
    // compile. Braces evaluate from left to right, which also fixes the order of the panels under
    // the hud.
    RunBanners banners{&MissionsBanner(rt, hud), &ChallengeBanner(rt, hud), &RewardBanner(rt, hud),
                       &BonusRoadBanner(rt, hud), &WinLoseBanner(rt, hud)};
    // A new banner has to be added to this list as well as to the initialiser above, or it starts
    // out visible.
    for (engine::SceneObject* b : {banners.panelMissions, banners.panelChallenge, banners.panelBonus,
                                   banners.panelTextEffectBonus, banners.panelTextEffectWinLose})
        b->setShown(false);
    return banners;
}

}  // namespace content::flow
