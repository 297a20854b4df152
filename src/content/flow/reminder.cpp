#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "content/scenes/scene_icons.h"
#include "monetisation/call_notifications.h"

namespace content::flow {

using namespace flow_look;

namespace {

// Evenings on working days, late mornings at the weekend: when a player is most likely free.
std::vector<DayOfWeek> ReminderWeek() {
    return {{"Monday", true, "19:00:00"},   {"Tuesday", true, "19:00:00"}, {"Wednesday", true, "19:00:00"},
            {"Thursday", true, "19:00:00"}, {"Friday", true, "19:00:00"},  {"Saturday", true, "10:30:00"},
            {"Sunday", true, "10:30:00"}};
}

constexpr float kNoticeSeconds = 6;

}  // namespace

CallNotifications& BuildReminder(engine::Runtime& rt, engine::SceneObject& canvas) {
    // The notice of a reminder that came while the game was closed: a card at the top that goes by itself.
    engine::SceneObject& notice = Node(rt, canvas, "ReminderNotice", {0, 300}, {440, 120});
    FullNode(rt, notice, "Anchor");
    engine::SceneObject& pop = FullNode(rt, notice, "Card");  // child 1: what the animation pops in
    AddImage(pop, RoundedSprite(), kPanelEdge).raycastTarget = false;
    engine::SceneObject& card = FullNode(rt, pop, "Face");
    card.get<engine::UiRect>()->sizeDelta = {-6, -6};
    AddImage(card, RoundedSprite(), kPanel).raycastTarget = false;
    Icon(rt, card, "Icon", {-180, 0}, 56, scene_icons::Star(), kAccent);
    engine::SceneObject& title = Node(rt, card, "TextTitle", {30, 30}, {350, 40});
    engine::UiText& titleText = AddText(title, "", 26, kAccent, "Title", engine::UiAlignment::middleLeft);
    engine::SceneObject& message = Node(rt, card, "TextMessage", {30, -16}, {350, 60});
    engine::UiText& messageText = AddText(message, "", 19, kText, "Body", engine::UiAlignment::upperLeft);
    flow_anim::AddBannerAnimation(notice, "", kNoticeSeconds);
    notice.setShown(false);

    engine::SceneObject& holder = rt.create("CallNotifications", &canvas);
    auto& reminder = holder.add<CallNotifications>();
    reminder.dayOfWeek = ReminderWeek();
    reminder.panelNotice = &notice;
    reminder.textNoticeTitle = &titleText;
    reminder.textNoticeMessage = &messageText;
    return reminder;
}

}  // namespace content::flow
