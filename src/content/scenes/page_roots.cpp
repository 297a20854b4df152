/*
 * Assembles a plain page from one canvas: a backdrop, three text lines and two buttons around a
 * PageStandIn component. The texts are created first so that the component can be given them, and
 * both buttons then call the component through a handle. The score and best lines stay blank until
 * the component's CallStart fills them.
 */
#include "content/scenes/page_roots.h"

#include "content/flow/flow_look.h"
#include "content/scenes/page_stand_in.h"
#include "platform/ui/ui_canvas.h"

namespace content {

PageRoot BuildPageRoot(engine::Runtime& rt, const std::string& name, const std::string& title) {
    namespace look = flow_look;
    engine::SceneObject& root = rt.create(name);
    root.addWith<engine::UiCanvas>([](engine::UiCanvas& c) {
        c.sortingOrder = 5;
        c.fitInside = true;
    });
    root.add<engine::UiRect>();
    look::AddImage(root, nullptr, engine::Color(0.06f, 0.09f, 0.22f, 0.96f));

    engine::SceneObject& heading = look::Node(rt, root, "Title", {0, 300}, {440, 80});
    look::AddText(heading, title, 52, look::kAccent);
    engine::SceneObject& score = look::Node(rt, root, "TextScore", {0, 120}, {440, 70});
    engine::UiText& scoreText = look::AddText(score, "", 48, look::kText);
    engine::SceneObject& best = look::Node(rt, root, "TextBest", {0, 50}, {440, 44});
    engine::UiText& bestText = look::AddText(best, "", 30, look::kSoftText);

    // The component sits on a child, so it needs pageRoot to reach the object that "Home" hides.
    engine::SceneObject& holder = rt.create("MainCamera", &root);
    auto& page = holder.add<PageStandIn>();
    page.pageRoot = &root;
    page.textScore = &scoreText;
    page.textBest = &bestText;
    // The click listeners hold this handle and test what get() returns, so a click does nothing
    // once the handle no longer yields the page.
    engine::Handle<PageStandIn> target(&page);

    look::Button play = look::MakeButton(rt, root, "ButtonPlay", {0, -170}, {300, 90}, look::kGo, "Play", 38);
    play.button->addClickListener([target] {
        if (PageStandIn* p = target.get()) p->ButtonPlayClick();
    });
    look::Button home = look::MakeButton(rt, root, "ButtonHome", {0, -280}, {220, 70}, look::kNeutral, "Home", 28);
    look::Icon(rt, *home.object, "Icon", {-80, 0}, 36, look::HouseSprite(), look::kText);
    home.button->addClickListener([target] {
        if (PageStandIn* p = target.get()) p->ButtonHomeClick();
    });
    root.setShown(false);
    return {&root, &page};
}

}  // namespace content
