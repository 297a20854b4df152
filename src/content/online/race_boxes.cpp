/*
 * Builds the two boxes around an online race: the search for an opponent and the way back after
 * the result. Each builder creates a root under the canvas, adds the box component, stores in it
 * the parts that change, and links its button through a handle. Both add their animations last and
 * return the box hidden. AvatarFrame and Spinner supply the moving and repeated parts of the
 * search box.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_look.h"
#include "content/online/race_parts.h"
#include "content/scenes/scene_icons.h"
#include "flow/local_text.h"
#include "locale/local_label.h"
#include "online/race_texts.h"
#include "online/message_find_opponent.h"
#include "online/message_result_online.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"

namespace content::online {

using namespace flow_look;
namespace icons = scene_icons;

namespace {

// An avatar in a round frame with a caption under it.
engine::UiImage& AvatarFrame(engine::Runtime& rt, engine::SceneObject& panel, const std::string& name, engine::Vec2 at,
                             const std::vector<std::string>& caption) {
    // The disc is 12 wider than the avatar on the same centre, so a rim of 6 shows all round.
    Icon(rt, panel, name + "Ring", at, 124, CircleSprite(), kPanelEdge);
    engine::UiImage& avatar = Icon(rt, panel, name, at, 112, icons::Avatar(), engine::Color::white());
    // For an avatar at height 60 the caption is centred at -26 and its top lies at -9, just under
    // the ring's lower edge at -2.
    engine::SceneObject& label = Node(rt, panel, name + "Caption", {at.x, at.y - 86}, {150, 34});
    Localise(AddText(label, "", 22, kSoftText), caption);
    return avatar;
}

// A spinner: a ring segment that turns once a second.
engine::SceneObject& Spinner(engine::Runtime& rt, engine::SceneObject& parent, engine::Vec2 at) {
    engine::SceneObject& spin = Node(rt, parent, "IconLoading", at, {64, 64});
    AddImage(spin, RingSprite(), kAccent).raycastTarget = false;
    // A child of the turning node, set 28 out from its centre, so it circles along with the ring.
    engine::SceneObject& dot = Node(rt, spin, "Dot", {0, 28}, {16, 16});
    AddImage(dot, CircleSprite(), kText).raycastTarget = false;
    auto turn = std::make_shared<engine::AnimationClip>("Spin", 1.0f);
    // As rotations, 0 and -359 are only one degree apart, so the key at -180 is needed to pin the
    // half turn. Stopping at -359 leaves a jump of one degree where the turn starts again.
    turn->rotation("", 0, engine::Quat::fromEuler({0, 0, 0}))
        .rotation("", 0.5f, engine::Quat::fromEuler({0, 0, -180}))
        .rotation("", 1.0f, engine::Quat::fromEuler({0, 0, -359}));
    auto& sm = spin.add<engine::AnimationStateMachine>();
    sm.addState({"Spin", turn, 1, true});
    return spin;
}

}  // namespace

FindOpponentBox BuildFindOpponentBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageFindOpponent", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {420, 470});
    auto& box = root.add<MessageFindOpponent>();
    engine::Handle<MessageFindOpponent> self(&box);

    engine::SceneObject& title = Node(rt, panel, "TextFindOpponents", {0, 188}, {380, 50});
    engine::UiText& titleText = AddText(title, LocalText(AllLanguages::menuFindOpponents), 34, kAccent);
    box.myAvatar = &AvatarFrame(rt, panel, "MyAvatar", {-110, 60}, race_texts::kYou);
    box.enemyAvatar = &AvatarFrame(rt, panel, "EnemyAvatar", {110, 60}, race_texts::kRival);

    // Between the two avatars: the spinner while searching, then the count 3, 2, 1, 0.
    box.iconLoading = &Spinner(rt, panel, {0, 60});
    // It shares its centre with the spinner and is hidden below, so the two do not show together
    // at the start. Its 45 of radius fits between the avatar rings, whose inner edges lie at -48
    // and 48.
    engine::SceneObject& number = Node(rt, panel, "NumLoading", {0, 60}, {90, 90});
    AddImage(number, CircleSprite(), kGo).raycastTarget = false;
    engine::SceneObject& digits = Node(rt, number, "Text", {0, 0}, {90, 84});
    AddText(digits, "3", 60, kText);
    number.setShown(false);
    box.numLoading = &number;

    Button close = MakeButton(rt, panel, "ButtonClose", {0, -176}, {200, 60}, kStop, "", 26);
    Localise(*close.label, race_texts::kClose);
    close.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonCloseBox();
    });

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    // The title text and the panel are returned too, as they are not stored in the box component
    // here.
    return {&root, &box, &titleText, &panel};
}

ResultOnlineBox BuildResultOnlineBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageResultOnline", &canvas);
    // BoxBody is not used here, so the root gets its own full-size rectangle, and the panel's
    // offset is measured from the middle of the canvas.
    root.add<engine::UiRect>().stretchToParent();
    auto& box = root.add<MessageResultOnline>();
    engine::Handle<MessageResultOnline> self(&box);
    // The banner above shows the result; the box only holds the way back, low on the screen.
    engine::SceneObject& panel = Node(rt, root, "Panel", {0, -322}, {300, 100});
    Button ok = MakeButton(rt, panel, "ButtonOkay", {0, 0}, {260, 76}, kGo, LocalText(AllLanguages::playBonusButton), 34);
    ok.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonOkayClick();
    });
    box.textButOkay = ok.label;
    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box};
}

}  // namespace content::online
