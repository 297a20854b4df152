/*
 * Builds the rating box as a hidden child of the given canvas. The MessageRate component sits on
 * the box's root, receives the three texts it works with, and gets the clicks of the rate and
 * close buttons through a handle to itself.
 */
#include "content/scenes/rate_box.h"

#include "content/flow/box_animation.h"
#include "content/flow/flow_look.h"
#include "content/scenes/scene_icons.h"
#include "flow/message_rate.h"

namespace content {

engine::SceneObject& BuildRateBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    namespace look = flow_look;
    engine::SceneObject& root = rt.create("RateBox", &canvas);
    engine::SceneObject& panel = look::BoxBody(rt, root, {400, 360});
    auto& box = root.add<MessageRate>();
    engine::Handle<MessageRate> self(&box);

    engine::SceneObject& title = look::Node(rt, panel, "Title", {0, 130}, {360, 50});
    box.textTitle = &look::AddText(title, "Rate", 32, look::kAccent);
    // The stars are decoration without click listeners, centred at x -120, -60, 0, 60 and 120.
    for (int i = 0; i < 5; ++i)
        look::Icon(rt, panel, "Star", {-120.0f + 60.0f * static_cast<float>(i), 68}, 46, scene_icons::Star(), look::kAccent);
    engine::SceneObject& note = look::Node(rt, panel, "Note", {0, -5}, {350, 80});
    box.textNote = &look::AddText(note, "", 20, look::kSoftText, "Body");
    look::Button rate = look::MakeButton(rt, panel, "ButtonRate", {0, -115}, {250, 66}, look::kGo, "Rate", 28);
    box.textButton = rate.label;
    rate.button->addClickListener([self] {
        if (self) self->ButtonRateClick();
    });
    // On the 400 by 360 body the button's edges reach x 196 and y 176, four units inside the top
    // right corner.
    look::Button close = look::MakeButton(rt, panel, "ButtonClose", {170, 150}, {52, 52}, look::kStop, "", 0);
    look::Icon(rt, *close.object, "Icon", {0, 0}, 26, look::CrossSprite(), look::kText);
    close.button->addClickListener([self] {
        if (self) self->ButtonCloseClick();
    });
    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return root;
}

}  // namespace content
