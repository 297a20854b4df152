/*
 * Builds the rankings page as a tree of canvas nodes and hands the parts that change at run time
 * to the PageAchievement component. The component is created first, because the three builders
 * write into its fields and bind clicks to its methods. BuildTop fills the upper band, BuildTabs
 * the sheet with its four tab containers, and BuildBottom the buttons over the sheet's lower end.
 * The ranking lists are built as templates with one sample row, apart from the containers.
 */
#include "content/scenes/rankings_page.h"

#include <string>

#include "content/flow/flow_look.h"
#include "content/scenes/scene_icons.h"
#include "online/page_achievement.h"
#include "online/text_loading.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_content_size_fitter.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_scroll_view.h"
#include "progression/effect_up_score.h"

namespace content {
namespace {

namespace look = flow_look;
namespace icons = scene_icons;
using engine::Color;
using engine::Vec2;
using Action = void (PageAchievement::*)();

constexpr Color kSky{0.03f, 0.05f, 0.14f, 0.35f};      // over the hero's band: the street shows through
constexpr Color kSheet{0.07f, 0.11f, 0.26f, 0.98f};    // under the lists
constexpr Color kPill{0.05f, 0.08f, 0.20f, 0.78f};
constexpr Color kRowText{0.10f, 0.13f, 0.25f, 1};
constexpr Color kOwnRow{1.0f, 0.86f, 0.42f, 1};
// Shared by the list rows, the player's own rows and the offset of the friends' list, so a change
// here moves all of them while the lists stay 292 high.
constexpr float kRowHeight = 50;
constexpr Vec2 kListSize{440, 292};
constexpr float kSheetTop = 175;  // canvas y where the lists' sheet begins
// The row covers 149 to 99 in its container. Below it come a gap of 4 and half the list's height,
// so the friends' list is centred at 124 - 25 - 4 - 146 = -51 and its top lies at 95.
constexpr float kOwnFriendY = 124;  // the player's own row in the friends tab, under its header

// Connects a button to a page method given as a member pointer. The listener tests its handle on
// each click, so no method is called when the handle no longer yields the page.
void Bind(engine::UiButton* button, PageAchievement& page, Action action) {
    engine::Handle<PageAchievement> target(&page);
    button->addClickListener([target, action] {
        if (PageAchievement* p = target.get()) (p->*action)();
    });
}

// A rounded total: icon, then the number.
engine::UiText& Total(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 center,
                      look::SpritePtr icon, Color iconColor) {
    engine::SceneObject& pill = look::Node(rt, parent, name, center, {140, 48});
    look::AddImage(pill, look::RoundedSprite(), kPill).raycastTarget = false;
    look::Icon(rt, pill, "Icon", {-46, 0}, 34, std::move(icon), iconColor);
    engine::SceneObject& number = look::Node(rt, pill, "Number", {18, 0}, {86, 40});
    return look::AddText(number, "0", 26, look::kText, "Title", engine::UiAlignment::middleLeft);
}

// A row of a ranking list: stripe background, place, avatar, name, score.
struct RowTexts {
    engine::UiText* index;
    engine::UiText* name;
    engine::UiText* score;
    engine::UiImage* avatar;
};
// Columns measured from the centre of the 440-wide row: index -212 to -164, avatar -158 to -118,
// name -110 to 86, score 100 to 212. Widening one means shifting its neighbours. List rows and the
// player's own rows both come from here, which keeps their columns in line.
RowTexts Row(engine::Runtime& rt, engine::SceneObject& row, Color back) {
    look::AddImage(row, look::RoundedSprite(), back).raycastTarget = false;
    engine::SceneObject& index = look::Node(rt, row, "Index", {-188, 0}, {48, 40});
    // The default picture: a white figure on a disc, which a loaded avatar covers.
    look::Icon(rt, row, "AvatarBack", {-138, 0}, 40, look::CircleSprite(), Color(0.55f, 0.62f, 0.80f, 1));
    engine::SceneObject& avatar = look::Node(rt, row, "Avatar", {-138, 0}, {40, 40});
    engine::UiImage& picture = look::AddImage(avatar, icons::Avatar(), Color::white());
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    engine::SceneObject& name = look::Node(rt, row, "Name", {-12, 0}, {196, 40});
    engine::SceneObject& score = look::Node(rt, row, "Score", {156, 0}, {112, 40});
    return {&look::AddText(index, "1", 24, kRowText),
            &look::AddText(name, "", 22, kRowText, "Body", engine::UiAlignment::middleLeft),
            &look::AddText(score, "0", 24, kRowText, "Title", engine::UiAlignment::middleRight), &picture};
}

// The sky above the sheet's top edge (kSheetTop over the centre) or the sheet below it, stretched to
// the canvas's edges, which lie beyond the layout in a window of another shape than 480 x 800.
engine::SceneObject& Band(engine::Runtime& rt, engine::SceneObject& root, const std::string& name, bool above,
                          engine::Color color) {
    // Each band has its pivot on the shared edge at y 175 and anchors from the canvas's centre to
    // its outer edge, so the height given here is a correction to half the canvas. At 800 units
    // the sky gets 400 - 175 = 225 and the sheet 400 + 175 = 575. On a taller canvas both grow
    // outward and the shared edge stays put.
    engine::SceneObject& band = look::Node(rt, root, name, {0, kSheetTop}, {0, above ? -kSheetTop : kSheetTop});
    auto* r = band.get<engine::UiRect>();
    r->anchorMin = {0, above ? 0.5f : 0.0f};
    r->anchorMax = {1, above ? 1.0f : 0.5f};
    r->pivot = {0.5f, above ? 0.0f : 1.0f};
    look::AddImage(band, nullptr, color);
    return band;
}

// A list template: a scroll view whose "Content" stacks rows copied from its one row "Item".
engine::SceneObject& ListTemplate(engine::Runtime& rt, const std::string& name) {
    engine::SceneObject& list = rt.createTemplate(name);
    list.addWith<engine::UiRect>([](engine::UiRect& r) { r.sizeDelta = kListSize; });
    engine::SceneObject& content = rt.create("Content", &list);
    auto& rect = content.addWith<engine::UiRect>([](engine::UiRect& r) {
        // Anchors and pivot lie on the top edge, so the content grows downward and the first row
        // stays at the top. The width follows the list.
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {0, 0};
    });
    content.addWith<engine::UiLayoutGroup>([](engine::UiLayoutGroup& g) {
        g.spacing = 4;
        // Rows keep their preferred height instead of sharing out spare space. Five rows take 5 ×
        // 50 + 4 × 4 = 266 of the 292 units; a sixth makes it 320, and the list has to scroll.
        g.childForceExpandHeight = false;
    });
    content.add<engine::UiContentSizeFitter>();
    engine::SceneObject& item = look::Node(rt, content, "Item", {0, 0}, {kListSize.x, kRowHeight});
    item.add<engine::UiLayoutElement>().preferredHeight = kRowHeight;
    // The returned pointers are not kept: they lead to the template's own texts, not to those of
    // the copies.
    Row(rt, item, Color::white());
    list.addWith<engine::UiScrollView>([&](engine::UiScrollView& s) {
        s.content = &rect;
        s.horizontal = false;
    });
    return list;
}

// A centred "Loading..." caption that animates itself.
engine::SceneObject& Loading(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                             TextHandle* caption) {
    engine::SceneObject& panel = look::Node(rt, parent, name, {0, -40}, {300, 50});
    engine::UiText& text = look::AddText(panel, "Loading", 28, look::kSoftText);
    // The same text has two users: TextLoading, which animates it, and the page, through the
    // `caption` handle, which must not be null.
    panel.add<TextLoading>().textLoading = &text;
    *caption = &text;
    return panel;
}

// The player's own place under a list: "#rank", name and score on a highlighted row.
engine::SceneObject& OwnPlace(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name) {
    // In a container centred at y -70 the row ends at -70 - 214 - 25 = -309 on the canvas, two
    // units above the play and shop buttons, whose top is at -350 + 39 = -311.
    engine::SceneObject& row = look::Node(rt, parent, name, {0, -214}, {kListSize.x, kRowHeight});
    RowTexts texts = Row(rt, row, kOwnRow);
    // Leaves room for the "#" in the 48-unit index column. The best-fit maximum is lowered along
    // with the size, because best fit takes its upper limit from there.
    texts.index->fontSize = texts.index->bestFitMaxSize = 20;
    row.setShown(false);
    return row;
}

// One tab's container over the list area: its header caption, list template, loading caption.
engine::SceneObject& TabContainer(engine::Runtime& rt, engine::SceneObject& root, const std::string& name,
                                  TextHandle* header) {
    // All tabs use this same place, so one container at a time should be shown. The header covers
    // 153 to 187 inside it, above the lists, of which the highest top is at -12 + 146 = 134.
    engine::SceneObject& tab = look::Node(rt, root, name, {0, -70}, {460, 380});
    engine::SceneObject& title = look::Node(rt, tab, "Header", {0, 170}, {440, 34});
    *header = &look::AddText(title, "", 24, look::kAccent);
    return tab;
}

void BuildTop(engine::Runtime& rt, engine::SceneObject& root, PageAchievement& page) {
    Band(rt, root, "Sky", true, kSky);

    look::Button home = look::MakeButton(rt, root, "ButtonHome", {-196, 362}, {64, 56}, look::kNeutral, "", 0);
    look::Icon(rt, *home.object, "Icon", {0, 0}, 36, look::HouseSprite(), look::kText);
    Bind(home.button, page, &PageAchievement::ButtonGoHomeClick);
    page.textKey = &Total(rt, root, "Keys", {-62, 362}, look::KeySprite(), Color(0.45f, 0.7f, 1));
    page.textCoin = &Total(rt, root, "Coins", {94, 362}, look::CoinSprite(), look::kAccent);

    // The best score and the coin count on the right; the hero stands on the left.
    engine::SceneObject& card = look::Node(rt, root, "Best", {112, 255}, {220, 160});
    // The card ends at 255 - 80 = 175, exactly on kSheetTop; a higher sheet edge would run into
    // it.
    look::AddImage(card, look::RoundedSprite(), kPill).raycastTarget = false;
    engine::SceneObject& caption = look::Node(rt, card, "TextScore", {0, 56}, {200, 30});
    page.textScore = &look::AddText(caption, "Best", 24, look::kSoftText);
    look::Icon(rt, card, "Star", {-80, 20}, 32, icons::Star(), look::kAccent);
    engine::SceneObject& best = look::Node(rt, card, "TextHighScore", {14, 20}, {170, 46});
    engine::UiText& bestText = look::AddText(best, "0", 42, look::kAccent);
    best.add<EffectUpScore>();
    page.textHighScore = &bestText;
    look::Icon(rt, card, "Coin", {-80, -18}, 28, look::CoinSprite(), look::kAccent);
    engine::SceneObject& coins = look::Node(rt, card, "TextHighCoin", {14, -18}, {170, 34});
    look::AddText(coins, "0", 30, look::kText);
    coins.add<EffectUpScore>();
    page.textHighCoin = coins.get<engine::UiText>();

    look::Button doubleCoin = look::MakeButton(rt, card, "ButtonDoubleCoin", {0, -54}, {196, 44}, Color::white(), "", 22);
    doubleCoin.button->targetGraphic = nullptr;  // the page tints it itself while it blinks
    doubleCoin.label->color = Color::black();
    page.doubleCoin = doubleCoin.button;
    page.textDoubleCoin = doubleCoin.label;
    Bind(doubleCoin.button, page, &PageAchievement::DoubleCoins);
}

void BuildTabs(engine::Runtime& rt, engine::SceneObject& root, PageAchievement& page) {
    Band(rt, root, "Sheet", false, kSheet);

    // One table row per tab: the page fields that receive the caption and the background image,
    // and the method a click runs. The pointers aim at the page's own members, so the loop fills
    // those directly. Table order is the order on screen, left to right.
    struct TabButton {
        const char* name;
        TextHandle* caption;
        engine::Handle<engine::UiImage>* back;
        Action action;
    };
    const TabButton buttons[] = {
        {"ButtonTopFriend", &page.textTopFriendA, &page.tabFriend, &PageAchievement::ButtonTopFacebookClick},
        {"ButtonTopCountry", &page.textTopCountryA, &page.tabCountry, &PageAchievement::ButtonTopCountryClick},
        {"ButtonTopWorld", &page.textTopWorldA, &page.tabWorld, &PageAchievement::ButtonTopWorldClick},
        {"ButtonTopMultiplayer", &page.textTopMultiplayerA, &page.tabMultiplayer,
         &PageAchievement::ButtonTopMultiplayerClick},
    };
    // Four tabs of 110 with gaps of 4 have their centres at -171, -57, 57 and 171 and reach from
    // -226 to 226, inside the 480-wide layout. A fifth tab would need a new start, width and step.
    float x = -171;
    for (const TabButton& b : buttons) {
        look::Button tab = look::MakeButton(rt, root, b.name, {x, 150}, {110, 44}, page.colorTabOff, "", 18);
        tab.label->horizontalOverflow = engine::UiText::HorizontalOverflow::overflow;  // one line, shrunk to fit
        *b.caption = tab.label;
        *b.back = tab.image;
        Bind(tab.button, page, b.action);
        x += 114;
    }

    engine::SceneObject& friends = TabContainer(rt, root, "ParentListFriend", &page.textTopFriendB);
    engine::SceneObject& country = TabContainer(rt, root, "ParentListCountry", &page.textTopCountryB);
    engine::SceneObject& world = TabContainer(rt, root, "ParentListWorld", &page.textTopWorldB);
    engine::SceneObject& race = TabContainer(rt, root, "ParentListMultiplayer", &page.textTopMultiplayerB);
    page.parentListFriend = &friends;
    page.parentListCountry = &country;
    page.parentListWorld = &world;
    page.parentListMultiplayer = &race;
    const engine::Vec3 listPoint{0, -12, 0};
    page.pointListCountry = page.pointListWorld = page.pointListMultiplayer = listPoint;
    // The friends' list starts under the player's own row, which tops that tab.
    page.pointListFriend = {0, kOwnFriendY - kRowHeight / 2 - 4 - kListSize.y / 2, 0};
    page.listTempFriend = &ListTemplate(rt, "ListTopFriend");
    page.listTempCountry = &ListTemplate(rt, "ListTopCountry");
    page.listTempWorld = &ListTemplate(rt, "ListTopWorld");
    page.listTempMultiplayer = &ListTemplate(rt, "ListTopMultiplayer");
    // The letters do not follow the order of the tabs: A is friends, B world, C country and D
    // multiplayer.
    page.panelLoadingA = &Loading(rt, friends, "PanelLoadingA", &page.textLoadingA);
    page.panelLoadingB = &Loading(rt, world, "PanelLoadingB", &page.textLoadingB);
    page.panelLoadingC = &Loading(rt, country, "PanelLoadingC", &page.textLoadingC);
    page.panelLoadingD = &Loading(rt, race, "PanelLoadingD", &page.textLoadingD);
    // The country and multiplayer tabs get this row below the list. The friends tab has its own
    // row on top instead, and the world tab has none.
    page.panelOwnCountry = &OwnPlace(rt, country, "OwnCountry");
    page.panelOwnMultiplayer = &OwnPlace(rt, race, "OwnMultiplayer");

    // Friends: the player's own row on top, then the login panel until the social network is in.
    engine::SceneObject& own = look::Node(rt, friends, "OwnFriend", {0, kOwnFriendY}, {kListSize.x, kRowHeight});
    RowTexts ownTexts = Row(rt, own, kOwnRow);
    page.fbIndex = ownTexts.index;
    page.fbName = ownTexts.name;
    page.fbScore = ownTexts.score;
    page.fbAvatar = ownTexts.avatar;
    // Covers 80 to -140 in the container, so the player's own row, which ends at 99, stays in view
    // above the panel.
    engine::SceneObject& login = look::Node(rt, friends, "PanelFBLogin", {0, -30}, {420, 220});
    look::AddImage(login, look::RoundedSprite(), kPill).raycastTarget = false;
    engine::SceneObject& note = look::Node(rt, login, "TextNoteBonus", {0, 40}, {380, 110});
    engine::UiText& noteText = look::AddText(note, "", 22, look::kText, "Body");
    noteText.horizontalOverflow = engine::UiText::HorizontalOverflow::wrap;
    page.textNoteBonus = &noteText;
    look::Button loginButton = look::MakeButton(rt, login, "ButtonLoginFacebook", {0, -60}, {280, 60}, look::kNeutral, "", 24);
    page.textLoginFB = loginButton.label;
    Bind(loginButton.button, page, &PageAchievement::ButtonLoginFacebook);
    page.panelFBLogin = &login;

    // The country tab shows first; the others wait behind it.
    friends.setShown(false);
    world.setShown(false);
    race.setShown(false);
}

// Has to run after BuildTabs: the sheet reaches down to the canvas's lower edge and would
// otherwise be drawn over these buttons.
void BuildBottom(engine::Runtime& rt, engine::SceneObject& root, PageAchievement& page) {
    look::Button shop = look::MakeButton(rt, root, "ButtonShop", {-150, -350}, {130, 78}, look::kNeutral, "", 0);
    look::Icon(rt, *shop.object, "Icon", {0, 0}, 46, icons::Cart(), look::kText);
    Bind(shop.button, page, &PageAchievement::ButtonShopClick);
    look::Button play = look::MakeButton(rt, root, "ButtonPlay", {70, -350}, {280, 78}, look::kGo, "", 38);
    page.textPlay = play.label;
    Bind(play.button, page, &PageAchievement::ButtonPlayClick);
}

}  // namespace

RankingsPage BuildRankingsPage(engine::Runtime& rt) {
    engine::SceneObject& root = look::CanvasRoot(rt, "ContainAchievement", 5);
    engine::SceneObject& holder = rt.create("MainCamera", &root);
    // BuildTabs also reads colorTabOff from this component, so a colour assigned after the build
    // does not reach the tab backgrounds by itself.
    PageAchievement& page = holder.add<PageAchievement>();
    BuildTop(rt, root, page);
    BuildTabs(rt, root, page);
    BuildBottom(rt, root, page);
    root.setShown(false);
    return {&root, &page};
}

}  // namespace content
