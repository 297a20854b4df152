/*
 * Builds the template of the friend list and the controller that holds it. The template is a
 * column with a single sample row showing place, picture, name and score. BuildFacebookController
 * creates its own object and, while setting up the component, builds the template and stores a
 * pointer to it.
 */
#include "content/flow/flow_look.h"
#include "content/online/social_content.h"
#include "online/facebook_controller.h"
#include "platform/ui/ui_layout_group.h"

namespace content::social {

namespace look = flow_look;

namespace {
constexpr engine::Vec2 kRow{440, 76};
constexpr engine::Color kRowBack{1, 1, 1, 1};
constexpr engine::Color kRowText{0.10f, 0.13f, 0.25f, 1};
constexpr engine::Color kRowSoft{0.35f, 0.40f, 0.55f, 1};
}  // namespace

engine::SceneObject& BuildFriendListTemplate(engine::Runtime& rt) {
    engine::SceneObject& list = rt.createTemplate("ListFriend");
    list.keepAcrossSceneLoads();  // the controller outlives the loading scene that builds it
    // Five rows take 5 * 76 + 4 * 6 = 404 of this height; a sixth would need 486 and run past 480.
    list.add<engine::UiRect>().sizeDelta = {kRow.x, 480};
    engine::SceneObject& content = rt.create("Content", &list);
    content.add<engine::UiRect>().stretchToParent();
    content.addWith<engine::UiLayoutGroup>([](engine::UiLayoutGroup& g) {
        g.spacing = 6;
        g.childAlignment = engine::UiAlignment::upperCenter;
        // Rows keep their own 76 of height and are stacked from the top, so a short list is not
        // stretched to fill the column.
        g.controlChildHeight = false;
        g.childForceExpandHeight = false;
    });

    engine::SceneObject& item = rt.create("Item", &content);
    item.add<engine::UiRect>().sizeDelta = kRow;
    // Sliced drawing keeps the rounded corners in shape on a row this wide.
    look::AddImage(item, look::RoundedSprite(), kRowBack).type = engine::UiImage::Type::sliced;
    engine::SceneObject& index = look::Node(rt, item, "Index", {-190, 0}, {44, 40});
    look::AddText(index, "1", 26, kRowSoft);
    engine::SceneObject& avatar = look::Node(rt, item, "Avatar", {-130, 0}, {60, 60});
    // A picture that is not square is fitted into the 60 by 60 frame without being distorted.
    look::AddImage(avatar, look::CircleSprite(), engine::Color(1, 1, 1, 1)).preserveAspect = true;
    engine::SceneObject& name = look::Node(rt, item, "Name", {10, 0}, {200, 44});
    look::AddText(name, "", 26, kRowText, "Title", engine::UiAlignment::middleLeft);
    engine::SceneObject& score = look::Node(rt, item, "Score", {160, 0}, {110, 44});
    look::AddText(score, "0", 26, kRowText, "Title", engine::UiAlignment::middleRight);
    return list;
}

FacebookController& BuildFacebookController(engine::Runtime& rt) {
    engine::SceneObject& holder = rt.create("FacebookController");
    holder.keepAcrossSceneLoads();
    return holder.addWith<FacebookController>([&](FacebookController& c) { c.panelListFriend = &BuildFriendListTemplate(rt); });
}

}  // namespace content::social
