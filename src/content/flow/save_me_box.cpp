/*
 * Builds the box that offers to continue a run for keys, and returns it hidden with its component
 * and its share button. The layout is made top down, and each text or image that changes later is
 * stored in a field of MessageSaveMe. Taps go the other way, through listeners that call the
 * component's click methods.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "flow/local_text.h"
#include "flow/message_save_me.h"

namespace content::flow {

using namespace flow_look;

SaveMeBox BuildSaveMeBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageSaveMe", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {380, 420});
    auto& box = root.add<MessageSaveMe>();
    // The listeners hold this handle, not the reference, and test it on each tap, so a tap after
    // the component is gone does nothing.
    engine::Handle<MessageSaveMe> self(&box);

    // A tap on the dim layer around the panel gives the offer up.
    auto& outside = root.findChild("Outside")->add<engine::UiButton>();
    outside.addClickListener([self] {
        if (auto* b = self.get()) b->PanelOutsideClick();
    });

    // The count-down ring around the price.
    Icon(rt, panel, "RingBack", {0, 95}, 170, RingSprite(), {1, 1, 1, 0.14f});
    // Same centre and size as the faint ring before it, which stays whole as the track while this
    // one is drawn as a partial arc.
    engine::UiImage& ring = Icon(rt, panel, "IconCooldown", {0, 95}, 170, RingSprite(), kAccent);
    ring.type = engine::UiImage::Type::filled;
    ring.fillMethod = engine::UiImage::FillMethod::radial360;
    ring.fillOrigin = 2;
    ring.fillClockwise = true;
    box.iconCooldown = &ring;
    Icon(rt, panel, "IconKey", {0, 125}, 62, KeySprite(), kAccent);
    engine::SceneObject& cost = Node(rt, panel, "TextKey", {0, 68}, {120, 56});
    box.textKey = &AddText(cost, "1", 46, kText);

    Button save = MakeButton(rt, panel, "ButtonSaveMe", {0, -45}, {290, 72}, kGo, LocalText(AllLanguages::playSaveMe), 34);
    box.textSaveMe = save.label;
    save.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonSaveMeClick();
    });

    // Keys owned, under the button.
    engine::SceneObject& owned = Node(rt, panel, "TotalKeys", {0, -112}, {200, 40});
    Icon(rt, owned, "Icon", {-34, 0}, 34, KeySprite(), kSoftText);
    engine::SceneObject& total = Node(rt, owned, "Text", {26, 0}, {90, 40});
    box.totalTextKey = &AddText(total, "0", 28, kSoftText, "Title", engine::UiAlignment::middleLeft);

    Button share = MakeButton(rt, panel, "ButShareVideo", {0, -168}, {240, 46}, kNeutral,
                              LocalText(AllLanguages::menuUpVideo), 20);
    // The label moves right to make room for the camera: the icon covers -110 to -82 and the label
    // -67 to 103, inside a button that reaches 120 to each side.
    engine::UiRect* shareRect = share.label->object()->get<engine::UiRect>();
    shareRect->anchoredPosition = {18, 0};
    shareRect->sizeDelta = {170, 40};
    Icon(rt, *share.object, "Icon", {-96, 0}, 28, CameraSprite(), kText);
    box.textButUpVideo = share.label;
    box.butShareVideo = share.object;

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box, share.object};
}

}  // namespace content::flow
