/*
 * Assembles the key-purchase box from the shared look builders and returns pointers to the parts
 * its caller fills or relabels. The component is created before the buttons, because their click
 * listeners reach it through a handle. The box is hidden last, once its content and animations are
 * in place.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "flow/local_text.h"
#include "flow/message_buy_keys.h"

namespace content::flow {

using namespace flow_look;

BuyKeysBox BuildBuyKeysBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageBuyKeys", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {400, 440});
    auto& box = root.add<MessageBuyKeys>();
    // Listeners keep this handle, not the reference, and check it at each click, so a click does
    // nothing once the handle yields null.
    engine::Handle<MessageBuyKeys> self(&box);

    Icon(rt, panel, "IconKey", {0, 150}, 84, KeySprite(), kAccent);
    engine::SceneObject& need = Node(rt, panel, "TextNeedKeys", {0, 84}, {360, 48});
    engine::UiText& needText = AddText(need, LocalText(AllLanguages::playKeyNeed) + " 1", 30, kText);

    engine::SceneObject& owned = Node(rt, panel, "TotalKeys", {0, 40}, {200, 40});
    Icon(rt, owned, "Icon", {-34, 0}, 32, KeySprite(), kSoftText);
    engine::SceneObject& total = Node(rt, owned, "Text", {26, 0}, {90, 40});
    // Left-aligned so the number grows away from the icon: the text starts at 26 - 45 = -19, right
    // at the icon's edge, -34 + 16 = -18.
    engine::UiText& totalText = AddText(total, "0", 28, kSoftText, "Title", engine::UiAlignment::middleLeft);

    // The store's key packs go here, between the counts and the answers.
    engine::SceneObject& store = Node(rt, panel, "StoreButtons", {0, -38}, {360, 96});

    Button apply = MakeButton(rt, panel, "ButtonApply", {-92, -160}, {170, 64}, kGo, LocalText(AllLanguages::menuApply), 26);
    apply.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonApply();
    });
    Button cancel = MakeButton(rt, panel, "ButtonCancel", {92, -160}, {170, 64}, kStop, LocalText(AllLanguages::menuCancel), 26);
    cancel.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonCancel();
    });

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box, &needText, &totalText, apply.label, cancel.label, &store};
}

}  // namespace content::flow
