/*
 * Builds two hidden boxes of the online race: the room-list box, with its rooms and ranking tabs,
 * and the box of a single room. Each builder creates a root under the canvas, puts the box
 * component on it, lays out a panel, stores the parts in the component's fields and ties the
 * buttons to its methods through Bind. The animations go on the root before it is hidden, and root
 * and component are returned together for the caller to link. Field, RoomRow and RankingList make
 * parts of the room-list box.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_look.h"
#include "content/online/race_parts.h"
#include "content/scenes/scene_icons.h"
#include "flow/button_status.h"
#include "locale/all_languages.h"
#include "locale/local_label.h"
#include "online/race_texts.h"
#include "online/button_room.h"
#include "online/message_network.h"
#include "online/message_room.h"
#include "platform/ui/ui_text_input.h"

namespace content::online {

using namespace flow_look;

namespace {

constexpr engine::Color kField{0.04f, 0.07f, 0.17f, 1};
constexpr engine::Color kPlaceholder{0.55f, 0.62f, 0.80f, 1};

// A labelled one-line text field.
engine::UiTextInput& Field(engine::Runtime& rt, engine::SceneObject& panel, const std::string& name, float y,
                           const race_texts::Texts& label, const race_texts::Texts& hint) {
    // Caption and field share one line: the caption spans x -190 to -70 and the field -65 to 185,
    // inside a 420 wide panel that ends at 210.
    engine::SceneObject& caption = Node(rt, panel, name + "Label", {-130, y}, {120, 40});
    Localise(AddText(caption, "", 20, kSoftText, "Title", engine::UiAlignment::middleLeft), label);
    engine::SceneObject& field = Node(rt, panel, name, {60, y}, {250, 44});
    AddImage(field, RoundedSprite(), kField);
    engine::SceneObject& text = Node(rt, field, "Text", {0, 0}, {230, 40});
    engine::UiText& shown = AddText(text, "", 22, kText, "Body", engine::UiAlignment::middleLeft);
    engine::SceneObject& hold = Node(rt, field, "Placeholder", {0, 0}, {230, 40});
    engine::UiText& placeholder = AddText(hold, "", 22, kPlaceholder, "Body", engine::UiAlignment::middleLeft);
    // The localised labels here that use the "Body" style pass listFontLangB; those in the "Title"
    // style leave the argument out. Keep the two in step when a style changes.
    Localise(placeholder, hint, &AllLanguages::listFontLangB);
    auto& input = field.add<engine::UiTextInput>();
    input.textComponent = &shown;
    input.placeholder = &placeholder;
    input.characterLimit = 16;
    return input;
}

// The listener holds copies of the handle and the method pointer, since the Button passed in is a
// local of the builder and gone when that returns. The handle is asked at each tap, so a tap does
// nothing once the box is gone. Fn is a template parameter of its own, which also lets in a method
// that Box inherits from a base class.
template <class Box, class Fn>
void Bind(const Button& b, engine::Handle<Box> box, Fn fn) {
    b.button->addClickListener([box, fn] {
        if (Box* x = box.get()) (x->*fn)();
    });
}

// The template row of the room list: the room's name, its players out of its places, and a join tap.
engine::SceneObject& RoomRow(engine::Runtime& rt, engine::SceneObject& list, engine::SceneObject& box) {
    engine::SceneObject& row = Node(rt, list, "Item", {0, 0}, {380, 32});
    auto* rect = row.get<engine::UiRect>();
    // Anchor and pivot both sit at the top centre, so a row's y is its distance from the list's
    // top edge: a 32 tall row placed at y -40 covers -40 to -72.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    engine::UiImage& back = AddImage(row, RoundedSprite(), kNeutral);
    auto& button = row.add<engine::UiButton>();
    button.targetGraphic = &back;
    auto& join = row.add<ButtonRoom>();
    join.networkManagerBox = &box;
    engine::Handle<ButtonRoom> self(&join);  // re-pointed to each copy's own
    button.addClickListener([self] {
        if (ButtonRoom* r = self.get()) r->ClickButton();
    });
    engine::SceneObject& name = Node(rt, row, "Name", {-40, 0}, {270, 34});
    AddText(name, "", 20, kText, "Title", engine::UiAlignment::middleLeft);
    engine::SceneObject& member = Node(rt, row, "Member", {150, 0}, {70, 34});
    AddText(member, "0/2", 20, kAccent);
    return row;
}

// The race ranking list template: a holder with one template row "Row".
engine::SceneObject& RankingList(engine::Runtime& rt, engine::SceneObject& parent) {
    engine::SceneObject& list = Node(rt, parent, "ListMultiPlayer", {0, 0}, {380, 10});
    auto* lr = list.get<engine::UiRect>();
    lr->anchorMin = lr->anchorMax = {0.5f, 1};
    lr->pivot = {0.5f, 1};
    engine::SceneObject& row = Node(rt, list, "Row", {0, 0}, {380, 34});
    auto* rr = row.get<engine::UiRect>();
    rr->anchorMin = rr->anchorMax = {0.5f, 1};
    rr->pivot = {0.5f, 1};
    AddImage(row, RoundedSprite(), {0.13f, 0.20f, 0.42f, 1}).raycastTarget = false;
    // The columns fill the 380 wide row without touching: number -182 to -138, avatar -130 to
    // -102, name -80 to 100, score 100 to 190. Widening one means moving its neighbours.
    engine::SceneObject& number = Node(rt, row, "Number", {-160, 0}, {44, 32});
    AddText(number, "1", 22, kAccent);
    Icon(rt, row, "Avatar", {-116, 0}, 28, scene_icons::Avatar(), engine::Color::white());
    engine::SceneObject& name = Node(rt, row, "Name", {10, 0}, {180, 32});
    AddText(name, "", 20, kText, "Title", engine::UiAlignment::middleLeft);
    engine::SceneObject& score = Node(rt, row, "Score", {145, 0}, {90, 32});
    AddText(score, "0", 22, kAccent, "Title", engine::UiAlignment::middleRight);
    // The holder alone is hidden. The row inside stays shown, so it appears together with the
    // holder.
    list.setShown(false);
    return list;
}

}  // namespace

NetworkBox BuildNetworkBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageNetwork", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {440, 700});
    auto& box = root.add<MessageNetwork>();
    engine::Handle<MessageNetwork> self(&box);

    // Tabs.
    Button roomsTab = MakeButton(rt, panel, "ButtonNetwork", {-105, 300}, {200, 56}, kNeutral, "", 24);
    // The two tabs span x -205 to -5 and 5 to 205. Their lower edge is at 300 - 28 = 272, just
    // above the tab panels, which start at -30 + 300 = 270.
    Button rankTab = MakeButton(rt, panel, "ButtonRanking", {105, 300}, {200, 56}, kNeutral, "", 24);
    Localise(*roomsTab.label, race_texts::kRooms);
    Localise(*rankTab.label, race_texts::kRanking);
    Bind(roomsTab, self, &MessageNetwork::ButtonNetwork);
    Bind(rankTab, self, &MessageNetwork::ButtonRanking);

    // Rooms tab.
    engine::SceneObject& network = Node(rt, panel, "PanelNetwork", {0, -30}, {420, 600});
    box.panelNetwork = &network;
    box.inputNamePlay = &Field(rt, network, "InputNamePlay", 250, race_texts::kYourName, race_texts::kRaceNameHint);
    box.inputNameRoom = &Field(rt, network, "InputNameRoom", 196, race_texts::kRoom, race_texts::kRoomNameHint);
    Button create = MakeButton(rt, network, "ButtonCreateRoom", {-102, 136}, {196, 54}, kGo, "", 22);
    Button random = MakeButton(rt, network, "ButtonJoinRandom", {102, 136}, {196, 54}, kAccent, "", 22);
    Localise(*create.label, race_texts::kCreate);
    Localise(*random.label, race_texts::kJoinAny);
    // The button's face is kAccent, a colour used elsewhere for text, so its label is set dark to
    // stay readable.
    random.label->color = {0.10f, 0.10f, 0.20f, 1};
    Bind(create, self, &MessageNetwork::ButtonCreateRoom);
    Bind(random, self, &MessageNetwork::ButtonJoinRandom);

    // The list's backing starts at -80 + 184 = 104, just under the create and join buttons, whose
    // lower edge is at 136 - 27 = 109.
    engine::SceneObject& contentA = Node(rt, network, "ContentFullA", {0, -80}, {400, 368});
    AddImage(contentA, RoundedSprite(), {0.05f, 0.08f, 0.20f, 0.9f}).raycastTarget = false;
    engine::SceneObject& list = Node(rt, contentA, "ContentListRoom", {0, -4}, {390, 360});
    box.contentListRoom = &list;
    // RoomRow returns its template shown, so it is hidden here; otherwise an empty row reading
    // "0/2" would stand in the list.
    RoomRow(rt, list, root).setShown(false);
    box.contentFullA = &contentA;
    // The loading text is centred on the same spot as the list. Both are left shown by this
    // builder, and the box gets a pointer to each so that it can switch them.
    engine::SceneObject& loadingA = Node(rt, network, "LoadingTextA", {0, -80}, {400, 60});
    Localise(AddText(loadingA, "", 26, kSoftText), race_texts::kLoading);
    box.loadingTextA = &loadingA;

    // Ranking tab.
    engine::SceneObject& ranking = Node(rt, panel, "PanelRanking", {0, -30}, {420, 600});
    engine::SceneObject& contentB = Node(rt, ranking, "ContentFullB", {0, -10}, {400, 560});
    box.contentFullB = &contentB;
    box.listTempMultiPlayer = &RankingList(rt, contentB);
    box.pointListMultiPlayer = {0, -6};
    engine::SceneObject& loadingB = Node(rt, ranking, "LoadingTextB", {0, 0}, {400, 60});
    Localise(AddText(loadingB, "", 26, kSoftText), race_texts::kLoading);
    box.loadingTextB = &loadingB;
    box.panelRanking = &ranking;
    // Both tab panels take the same place at {0, -30}, so one has to start hidden; the rooms panel
    // is left shown.
    ranking.setShown(false);

    // The short message over everything.
    engine::SceneObject& quick = Node(rt, panel, "QuickMessageBox", {0, 40}, {400, 120});
    AddImage(quick, RoundedSprite(), {0.55f, 0.12f, 0.15f, 0.96f}).raycastTarget = false;
    engine::SceneObject& quickText = Node(rt, quick, "TextContentMessage", {0, 0}, {370, 104});
    box.textContentMessage = &AddText(quickText, "", 22, kText, "Body");
    quick.setShown(false);
    box.quickMessageBox = &quick;

    Button close = MakeButton(rt, panel, "ButtonClose", {0, -318}, {180, 50}, kStop, "", 22);
    Localise(*close.label, race_texts::kClose);
    Bind(close, self, &MessageNetwork::ButtonCloseBox);

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box};
}

RoomBox BuildRoomBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageRoom", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {400, 380});
    auto& box = root.add<MessageRoom>();
    engine::Handle<MessageRoom> self(&box);
    engine::SceneObject& title = Node(rt, panel, "TextTitleMessage", {0, 140}, {360, 50});
    box.textTitleMessage = &AddText(title, "", 30, kAccent);
    engine::SceneObject& versus = Node(rt, panel, "Versus", {0, 80}, {360, 36});
    Localise(AddText(versus, "", 20, kSoftText, "Body"), race_texts::kAgainst, &AllLanguages::listFontLangB);
    engine::SceneObject& name = Node(rt, panel, "NameCompetitor", {0, 36}, {360, 50});
    box.nameCompetitor = &AddText(name, "", 30, kText);  // MessageRoom names the competitor
    Button kick = MakeButton(rt, panel, "ButtonKick", {-95, -50}, {170, 58}, kStop, "", 24);
    Button start = MakeButton(rt, panel, "ButtonStart", {95, -50}, {170, 58}, kGo, "", 24);
    Localise(*kick.label, race_texts::kKick);
    Localise(*start.label, race_texts::kStart);
    // The status component repeats the face colour that MakeButton was given above. Change the two
    // together, or the button will have two different colours for its enabled look.
    kick.object->addWith<ButtonStatus>([](ButtonStatus& s) { s.enableColorBackground = kStop; });
    start.object->addWith<ButtonStatus>([](ButtonStatus& s) { s.enableColorBackground = kGo; });
    // The box gets the whole objects, through which it can reach the ButtonStatus as well as the
    // button.
    box.butKick = kick.object;
    box.butStart = start.object;
    Bind(kick, self, &MessageRoom::ButtonKick);
    Bind(start, self, &MessageRoom::ButtonStart);
    Button close = MakeButton(rt, panel, "ButtonClose", {0, -135}, {180, 52}, kNeutral, "", 22);
    Localise(*close.label, race_texts::kLeave);
    Bind(close, self, &MessageRoom::ButtonClose);
    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box};
}

}  // namespace content::online
