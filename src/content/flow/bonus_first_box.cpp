/*
 * Builds a bonus message box, from its body panel through title, coins, amount and text to the
 * closing button, and returns pointers to the parts a caller may need later. The box is left
 * hidden, so building it puts nothing on screen.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "flow/local_text.h"
#include "flow/message_bonus_first.h"

namespace content::flow {

using namespace flow_look;

BonusFirstBox BuildBonusFirstBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageBonusFirst", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {400, 420});
    auto& box = root.add<MessageBonusFirst>();
    // The click listener keeps this handle instead of a raw pointer. If the box is gone when a
    // click arrives, get() gives null and the click does nothing.
    engine::Handle<MessageBonusFirst> self(&box);

    engine::SceneObject& title = Node(rt, panel, "TextTitle", {0, 160}, {340, 56});
    engine::UiText& titleText = AddText(title, LocalText(AllLanguages::playBonusTitle), 42, kAccent);

    // The prize: two coins beside the number, on a soft glow.
    Icon(rt, panel, "Glow", {0, 78}, 260, CircleSprite(), {1, 0.78f, 0.18f, 0.10f});
    // Created before the brighter coin, so this darker and smaller one lies behind it.
    Icon(rt, panel, "IconCoinBack", {-58, 90}, 58, CoinSprite(), {0.80f, 0.55f, 0.08f, 1});
    Icon(rt, panel, "IconCoin", {-76, 72}, 66, CoinSprite(), kAccent);
    engine::SceneObject& amount = Node(rt, panel, "TextAmount", {40, 78}, {150, 56});
    AddText(amount, "+5000", 44, kAccent, "Title", engine::UiAlignment::middleLeft);

    engine::SceneObject& content = Node(rt, panel, "TextContent", {0, -40}, {340, 110});
    engine::UiText& contentText = AddText(content, LocalText(AllLanguages::playBonusContent), 22, kText,
                                          LocalText(AllLanguages::listFontLangB));
    contentText.lineSpacing = 1.1f;

    Button ok = MakeButton(rt, panel, "ButtonClose", {0, -156}, {220, 66}, kGo, LocalText(AllLanguages::playBonusButton), 30);
    ok.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonCloseBox();
    });

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    // The three texts taken from LocalText are handed back with the box; the fixed amount is not.
    return {&root, &box, &titleText, &contentText, ok.label};
}

}  // namespace content::flow
