/*
 * Builds the pause box and, beside it under the same canvas, the count-down shown on resuming. The
 * count-down is a separate root, so hiding the pause box doesn't hide it; the box is given
 * pointers to it and to its number template. Resume and home are wired here to MessageGame, while
 * the settings button and the share object are returned for the caller to bind. Both roots start
 * hidden.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "flow/local_text.h"
#include "flow/message_game.h"
#include "flow/message_time_count.h"
#include "flow/update_count_time.h"

namespace content::flow {

using namespace flow_look;

namespace {

// The big number of the resume count-down, copied for every count.
engine::SceneObject& CountNumberTemplate(engine::Runtime& rt) {
    // Made as a template, not placed under the canvas; copies are what appear on screen. The text
    // must exist before UpdateCountTime can be pointed at it.
    engine::SceneObject& tpl = rt.createTemplate("CountNumber");
    auto& rect = tpl.add<engine::UiRect>();
    rect.sizeDelta = {200, 180};
    engine::UiText& text = AddText(tpl, "3", 150, kAccent);
    auto& count = tpl.add<UpdateCountTime>();
    count.myText = &text;
    flow_anim::AddCountTick(tpl);
    return tpl;
}

engine::SceneObject& BuildCountTime(engine::Runtime& rt, engine::SceneObject& canvas, MessageTimeCount*& out) {
    engine::SceneObject& root = rt.create("MessageTimeCount", &canvas);
    root.add<engine::UiRect>().stretchToParent();
    engine::SceneObject& dim = FullNode(rt, root, "Dim");
    AddImage(dim, nullptr, {0.02f, 0.03f, 0.08f, 0.35f});
    auto& count = root.add<MessageTimeCount>();
    engine::SceneObject& caption = Node(rt, root, "TextStartIn", {0, 90}, {400, 50});
    count.textStartIn = &AddText(caption, LocalText(AllLanguages::playStartIn), 34, kText);
    // Keeps the template's address, so the template has to live as long as the count-down may run.
    count.effectTimeShow = &CountNumberTemplate(rt);
    root.setShown(false);
    out = &count;
    return root;
}

// A wide button with an icon on its left.
Button RowButton(engine::Runtime& rt, engine::SceneObject& panel, const std::string& name, float y, engine::Color color,
                 const std::vector<std::string>& label, const SpritePtr& icon) {
    Button b = MakeButton(rt, panel, name, {0, y}, {290, 58}, color, LocalText(label), 24);
    // The label is never null here, because RowButton passes a size of 24 to MakeButton.
    engine::UiRect* labelRect = b.label->object()->get<engine::UiRect>();
    // Moves the label clear of the icon: the icon ends at -112 + 17 = -95 and the label starts at
    // 22 - 100 = -78.
    labelRect->anchoredPosition = {22, 0};
    labelRect->sizeDelta = {200, 50};
    Icon(rt, *b.object, "Icon", {-112, 0}, 34, icon, kText);
    return b;
}

}  // namespace

PauseBox BuildPauseBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageGame", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {380, 470});
    auto& box = root.add<MessageGame>();
    engine::Handle<MessageGame> self(&box);

    // Resume: a round button with the play sign.
    engine::SceneObject& resume = Node(rt, panel, "ButtonResume", {0, 120}, {150, 150});
    engine::UiImage& disc = AddImage(resume, CircleSprite(), kGo);
    auto& resumeButton = resume.add<engine::UiButton>();
    resumeButton.targetGraphic = &disc;
    resumeButton.addClickListener([self] {
        if (auto* b = self.get()) b->ButtonCloseClick();
    });
    // The triangle's centroid lies left of its sprite's middle, at (0.28 + 0.28 + 0.86) / 3, about
    // 0.47; the shift to the right offsets that on the disc.
    Icon(rt, resume, "Icon", {8, 0}, 84, TriangleSprite(), kText);

    Button setting = RowButton(rt, panel, "ButtonSetting", -28, kNeutral, AllLanguages::playSetting, GearSprite());
    Button home = RowButton(rt, panel, "ButtonHome", -98, kStop, AllLanguages::playGoHome, HouseSprite());
    home.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonHomeClick();
    });
    Button share = RowButton(rt, panel, "ButShareVideo", -172, {0.20f, 0.28f, 0.52f, 1}, AllLanguages::menuUpVideo,
                             CameraSprite());
    box.textSetting = setting.label;
    box.textGoHome = home.label;
    box.textButUpVideo = share.label;
    box.butShareVideo = share.object;

    MessageTimeCount* count = nullptr;
    // Fills `count` through its last parameter, so it must run before `count` is read below.
    engine::SceneObject& countTime = BuildCountTime(rt, canvas, count);
    box.countTimeResume = &countTime;
    box.effectCount = count->effectTimeShow;

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box, &countTime, count, setting.button, share.object};
}

}  // namespace content::flow
