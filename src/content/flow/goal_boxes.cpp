/*
 * Builds the missions box and the challenge box around one common body. Each builder adds its
 * controller to `host`, lets GoalBody create the shared parts and store them in the controller's
 * fields, then fills the returned content area with its own. Only after that does it call the
 * controller's UpdateLanguage and HandleFailLoad, and it hides the box last. Clicks reach the
 * controller through a handle to the base type, so one body serves both kinds.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "flow/challenge_controller.h"
#include "flow/local_text.h"
#include "flow/missions_controller.h"

namespace content::flow {

using namespace flow_look;

namespace {

// What the missions and challenge boxes share: title, info, the content area, the nothing-offered text,
// the note, the apply/cancel button and the close button. Returns the content area.
engine::SceneObject& GoalBody(engine::Runtime& rt, engine::SceneObject& root, DailyGoalController& controller,
                              engine::Handle<DailyGoalController> self) {
    engine::SceneObject& panel = BoxBody(rt, root, {420, 540});
    // The controller sits on `host`, not on this root, so this pointer is what ties it to its box.
    controller.messageBox = &root;

    engine::SceneObject& title = Node(rt, panel, "TextTitle", {0, 222}, {300, 54});
    controller.textTitle = &AddText(title, "", 38, kAccent);
    engine::SceneObject& info = Node(rt, panel, "TextInfo", {0, 168}, {370, 40});
    controller.textInfo = &AddText(info, "", 24, kSoftText, "Body");

    engine::SceneObject& content = Node(rt, panel, "Content", {0, 62}, {380, 150});
    AddImage(content, RoundedSprite(), {1, 1, 1, 0.07f});
    controller.parentContent = &content;
    // Shares its centre with the content area above, so the two occupy the same place in the
    // panel.
    engine::SceneObject& none = Node(rt, panel, "TextNoContent", {0, 62}, {360, 60});
    controller.textNoContent = &AddText(none, "", 30, kSoftText);

    engine::SceneObject& note = Node(rt, panel, "TextNote", {0, -82}, {370, 120});
    engine::UiText& noteText = AddText(note, "", 19, kSoftText, "Body", engine::UiAlignment::upperCenter);
    noteText.lineSpacing = 1.1f;
    controller.textNote = &noteText;

    Button action = MakeButton(rt, panel, "ButtonApplyCancel", {0, -210}, {250, 66}, controller.colorApply,
                               LocalText(AllLanguages::menuApply), 28);
    // One button serves both to apply and to cancel, so the controller gets its image and label to
    // recolour and rename; it starts in the apply look.
    controller.imageButApplyCancel = action.image;
    controller.textApplyCancel = action.label;
    action.button->addClickListener([self] {
        if (auto* c = self.get()) c->ButtonApplyCancelClick();
    });

    // An empty text with size 0 makes MakeButton skip the label, leaving room for the cross icon.
    Button close = MakeButton(rt, panel, "ButtonClose", {178, 238}, {52, 52}, kStop, "", 0);
    Icon(rt, *close.object, "Icon", {0, 0}, 34, CrossSprite(), kText);
    close.button->addClickListener([self] {
        if (auto* c = self.get()) c->ButtonCloseClick();
    });

    flow_anim::AddBoxAnimations(root);
    return content;
}

}  // namespace

MissionsBox BuildMissionsBox(engine::Runtime& rt, engine::SceneObject& canvas, engine::SceneObject& host) {
    engine::SceneObject& root = rt.create("MissionsBox", &canvas);
    auto& controller = host.add<MissionsController>();
    engine::SceneObject& content = GoalBody(rt, root, controller, engine::Handle<DailyGoalController>(&controller));

    // Tokens to collect → reward.
    controller.iconRequire = &Icon(rt, content, "IconRequire", {-118, 18}, 84, nullptr, kText);
    engine::SceneObject& need = Node(rt, content, "NumRequire", {-118, -50}, {130, 40});
    controller.numRequire = &AddText(need, "", 30, kText);
    Icon(rt, content, "Arrow", {0, 18}, 48, TriangleSprite(), kAccent);
    // Starts without a sprite; the controller keeps the image so that one can be set later.
    controller.iconResult = &Icon(rt, content, "IconResult", {118, 18}, 84, nullptr, kText);
    engine::SceneObject& reward = Node(rt, content, "NumResult", {118, -50}, {130, 40});
    controller.numResult = &AddText(reward, "", 30, kAccent);

    // Both calls come after the last field is set, so they can write to any of the texts and
    // icons. Hiding comes after them, so the box ends up hidden whatever they show.
    controller.UpdateLanguage();
    controller.HandleFailLoad();
    root.setShown(false);
    return {&root, &controller};
}

ChallengeBox BuildChallengeBox(engine::Runtime& rt, engine::SceneObject& canvas, engine::SceneObject& host) {
    engine::SceneObject& root = rt.create("ChallengeBox", &canvas);
    auto& controller = host.add<ChallengeController>();
    engine::SceneObject& content = GoalBody(rt, root, controller, engine::Handle<DailyGoalController>(&controller));

    engine::SceneObject& word = Node(rt, content, "TextValue", {0, 0}, {360, 110});
    // Best fit lets the word shrink from 64 down to 32 to stay within the 360-wide node.
    engine::UiText& wordText = AddText(word, "", 64, kAccent);
    controller.textValueText = &wordText;

    controller.UpdateLanguage();
    controller.HandleFailLoad();
    root.setShown(false);
    return {&root, &controller};
}

}  // namespace content::flow
