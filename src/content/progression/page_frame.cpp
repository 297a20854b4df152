/*
 * Builds the shell that the progression pages share: a backdrop, a lit stage, a view for models,
 * the top row of balances and, on request, a bottom bar. The parts come back in a Frame, and the
 * page builder adds its own component to the frame's camera object and binds the buttons, which
 * have no action yet.
 */
#include "content/progression/page_frame.h"

#include "content/scenes/scene_icons.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_model_view.h"
#include "progression/effect_up_score.h"

namespace content::page_frame {

using engine::Color;
using engine::Vec2;

// Setting both anchors to one point keeps the size fixed and measures the offset from that point:
// anchor (0.5, 1) with offset (0, -42) means 42 below the middle of the top edge.
engine::SceneObject& Pinned(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 anchor,
                            Vec2 offset, Vec2 size) {
    engine::SceneObject& obj = look::Node(rt, parent, name, offset, size);
    auto* r = obj.get<engine::UiRect>();
    r->anchorMin = r->anchorMax = anchor;
    return obj;
}

engine::UiText& Balance(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 center,
                        look::SpritePtr icon, Color iconColor, float width) {
    engine::SceneObject& pill = look::Node(rt, parent, name, center, {width, 46});
    look::AddImage(pill, look::RoundedSprite(), kPill).raycastTarget = false;
    // The icon keeps to the left end and the number takes the rest. In a pill 150 wide the icon
    // spans -67 to -35 and the number -33 to 65, so they do not touch.
    look::Icon(rt, pill, "Icon", {-width / 2 + 24, 0}, 32, std::move(icon), iconColor);
    engine::SceneObject& number = look::Node(rt, pill, "Number", {16, 0}, {width - 52, 40});
    return look::AddText(number, "0", 24, look::kText, "Title", engine::UiAlignment::middleLeft);
}

Frame BuildFrame(engine::Runtime& rt, const std::string& name, look::SpritePtr thirdIcon, bool bottomBar) {
    Frame f;
    engine::SceneObject& root = look::CanvasRoot(rt, name, 5);
    look::AddImage(root, nullptr, kBackdrop);
    f.root = &root;
    f.camera = &rt.create("MainCamera", &root);

    // A soft lighter stage in the middle, where the models stand.
    engine::SceneObject& stage = Pinned(rt, root, "Stage", {0.5f, 0.5f}, {0, 40}, {560, 520});
    look::AddImage(stage, look::CircleSprite(), Color(0.16f, 0.26f, 0.55f, 0.55f)).raycastTarget = false;
    // As first child the stage lies behind its siblings, so the models are drawn over it.
    stage.setSiblingIndex(0);
    engine::SceneObject& models = look::FullNode(rt, root, "Models");
    f.models = &models.add<engine::UiModelView>();

    // Top: home at the left, the balances to its right.
    engine::SceneObject& top = Pinned(rt, root, "Top", {0.5f, 1}, {0, -42}, {480, 60});
    // The row fits its 480 units with small gaps: home spans -228 to -168, the third balance -157
    // to -7, coins 1 to 139 and keys 146 to 230. Widening one means moving its neighbours.
    f.home = look::MakeButton(rt, top, "ButtonHome", {-198, 0}, {60, 56}, look::kNeutral, "", 0);
    look::Icon(rt, *f.home.object, "Icon", {0, 0}, 34, look::HouseSprite(), look::kText);
    f.textThird = &Balance(rt, top, "Third", {-82, 0}, std::move(thirdIcon), look::kAccent, 150);
    f.textCoin = &Balance(rt, top, "Coins", {70, 0}, look::CoinSprite(), look::kAccent, 138);
    f.textKey = &Balance(rt, top, "Keys", {188, 0}, look::KeySprite(), Color(0.45f, 0.7f, 1), 84);

    // Without the bar, rank and play keep their default values, so a caller may use them only
    // after passing true.
    if (bottomBar) {
        engine::SceneObject& bottom = Pinned(rt, root, "Bottom", {0.5f, 0}, {0, 52}, {480, 84});
        f.rank = look::MakeButton(rt, bottom, "ButtonRank", {-176, 0}, {96, 76}, look::kNeutral, "", 0);
        look::Icon(rt, *f.rank.object, "Icon", {0, 0}, 44, scene_icons::Star(), look::kAccent);
        f.play = look::MakeButton(rt, bottom, "ButtonPlay", {56, 0}, {320, 76}, look::kGo, "Play", 36);
    }
    // The page is returned hidden, and its builder goes on adding to it in that state.
    root.setShown(false);
    return f;
}

}  // namespace content::page_frame
