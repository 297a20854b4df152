/*
 * Adds the share and invite pills to the main menu and hands each caption's text handle to the
 * page. A tap runs back into the page through a member function pointer, so one helper serves both
 * buttons.
 */
#include "content/flow/flow_look.h"
#include "content/online/social_content.h"
#include "flow/local_text.h"
#include "flow/page_main_game.h"

namespace content::social {

namespace look = flow_look;

namespace {

constexpr engine::Color kShare{0.20f, 0.55f, 0.95f, 0.95f};
constexpr engine::Color kInvite{0.90f, 0.42f, 0.62f, 0.95f};

// A pill at the menu's right edge, on the street beside the hero, clear of the police car above.
TextHandle MenuPill(engine::Runtime& rt, engine::SceneObject& menu, const std::string& name, float y, engine::Color color,
                    const std::vector<std::string>& caption, PageMainGame& page, void (PageMainGame::*action)()) {
    look::Button b = look::MakeButton(rt, menu, name, {0, 0}, {112, 44}, color, LocalText(caption), 18);
    auto* rect = b.object->get<engine::UiRect>();
    // Equal anchors at the middle of the right edge make the offset count from there: at -66, a
    // pill 112 wide with a centred pivot keeps a 10 unit gap to the edge.
    rect->anchorMin = rect->anchorMax = {1, 0.5f};
    rect->anchoredPosition = {-66, y};
    engine::Handle<PageMainGame> target(&page);
    b.button->addClickListener([target, action] {
        // The listener keeps a handle, so a tap that comes after the page is gone finds null and
        // does nothing.
        if (PageMainGame* p = target.get()) (p->*action)();
    });
    return b.label;
}

}  // namespace

void BuildMenuButtons(engine::Runtime& rt, engine::SceneObject& menu, PageMainGame& page) {
    page.textButShareFB = MenuPill(rt, menu, "ButtonShareFacebook", -10, kShare, AllLanguages::menuShare, page, &PageMainGame::ButtonShareFacebook);
    page.textButInviteFB = MenuPill(rt, menu, "ButtonInviteFacebook", -60, kInvite, AllLanguages::menuInvite, page,
             &PageMainGame::ButtonInviteFacebook);
}

}  // namespace content::social
