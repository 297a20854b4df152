/*
 * Builds the shop page in code: a buy-items panel and an upgrades panel inside the shared page
 * frame, the second hidden at the start. BuildShopPage makes the frame and the PageShopItems
 * component first, because the tabs and rows write their labels into that component through member
 * pointers. Each row starts as a small data record, which ConsumableRow or UpgradeRow turns into
 * nodes, a controller on the row and a buying component on its button, both given the same item
 * code. Rows are appended to the page's lists as they are built, so build order is list order.
 */
#include <string>
#include <vector>

#include "content/progression/page_frame.h"
#include "content/progression/progression_content.h"
#include "content/scenes/scene_icons.h"
#include "platform/ui/ui_content_size_fitter.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_model_view.h"
#include "platform/ui/ui_scroll_view.h"
#include "progression/button_buy_item.h"
#include "progression/button_upgrades_item.h"
#include "progression/buy_item_controller.h"
#include "progression/effect_up_score.h"
#include "progression/list_character_use.h"
#include "progression/page_shop_items.h"
#include "progression/upgrades_controller.h"

namespace content {
namespace {

namespace look = flow_look;
namespace frame = page_frame;
namespace icons = scene_icons;
using engine::Color;
using engine::Vec2;

// Tabs repeats this 448 as a literal for its strip, so a new width has to be set there too.
constexpr float kRowWidth = 448;
// Row texts sit between the icon and the buy button.
constexpr float kTextX = -19;
// Centred at -19, the text spans -132 to 94: between the icon window's right edge at -142 and the
// buy button's left edge at 102.
constexpr float kTextWidth = 226;
// The tab strip is 56 high and centred 134 below the top, so it ends at -162 and the list starts
// 10 units lower.
constexpr float kListTop = -172;      // below the tabs, from the top of the page
constexpr float kListBottom = 100;    // above the bottom bar

// A vertical scrolling list filling the space between the tabs and the bottom bar; returns its content.
engine::SceneObject& ScrollList(engine::Runtime& rt, engine::SceneObject& panel, const std::string& name) {
    engine::SceneObject& view = look::Node(rt, panel, name, {0, 0}, {0, 0});
    auto* vr = view.get<engine::UiRect>();
    // As wide as its rows, so a landscape window does not stretch the list past them.
    vr->anchorMin = {0.5f, 0};
    vr->anchorMax = {0.5f, 1};
    // The vertical anchors are stretched, so this height is added to the parent's: on an 800-high
    // page 800 - 272 = 528. The offset of -36 below then places the list exactly between 100 above
    // the bottom and 172 below the top.
    vr->sizeDelta = {kRowWidth, kListTop - kListBottom};
    vr->anchoredPosition = {0, (kListBottom + kListTop) / 2};
    look::AddImage(view, nullptr, Color(0, 0, 0, 0.001f));  // catches drags between rows
    engine::SceneObject& content = look::Node(rt, view, "Content", {0, 0}, {0, 0});
    auto* cr = content.get<engine::UiRect>();
    // Anchored and pivoted at the top edge, so the content grows downwards as its fitter makes it
    // taller and the first row stays at the top.
    cr->anchorMin = {0, 1};
    cr->anchorMax = {1, 1};
    cr->pivot = {0.5f, 1};
    auto& group = content.add<engine::UiLayoutGroup>();
    group.spacing = 8;
    // Rows keep the preferred height from their layout elements instead of being stretched to
    // share out spare space.
    group.childForceExpandHeight = false;
    content.add<engine::UiContentSizeFitter>();
    view.addWith<engine::UiScrollView>([&](engine::UiScrollView& s) {
        s.content = content.get<engine::UiRect>();
        s.horizontal = false;
    });
    return content;
}

engine::SceneObject& Row(engine::Runtime& rt, engine::SceneObject& list, const std::string& name, float height) {
    engine::SceneObject& row = look::Node(rt, list, name, {0, 0}, {kRowWidth, height});
    // The layout group sizes the row from this element, so the same height is given both here and
    // to the node.
    row.add<engine::UiLayoutElement>().preferredHeight = height;
    // The card takes no raycasts, so a drag that begins on it reaches the list's own nearly
    // transparent image and can scroll.
    look::AddImage(row, look::RoundedSprite(), frame::kCard).raycastTarget = false;
    return row;
}

// The text is created empty; callers hand the returned reference to the page or to a row
// component, which holds it from then on.
engine::UiText& Label(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 center, Vec2 size,
                      float fontSize, Color color, const std::string& font = "Title") {
    engine::SceneObject& node = look::Node(rt, parent, name, center, size);
    return look::AddText(node, "", fontSize, color, font, engine::UiAlignment::middleLeft);
}

// A section title between rows.
engine::UiText& Section(engine::Runtime& rt, engine::SceneObject& list, const std::string& name) {
    engine::SceneObject& node = look::Node(rt, list, name, {0, 0}, {kRowWidth, 34});
    node.add<engine::UiLayoutElement>().preferredHeight = 34;
    return look::AddText(node, "", 22, look::kAccent, "Title", engine::UiAlignment::middleLeft);
}

// A green buy button with "Buy" over its price (a coin and the cost label).
struct BuyButton {
    look::Button button;
    engine::UiText* buy;
    engine::UiText* cost;
};
BuyButton MakeBuyButton(engine::Runtime& rt, engine::SceneObject& row, const std::string& cost, bool coinPrice) {
    // The centre is measured from the middle of a parent kRowWidth wide: 224 - 66 = 158, and half
    // of 112 leaves a margin of 10 at the right. A narrower parent would push the button out of
    // its row.
    look::Button b = look::MakeButton(rt, row, "ButBuy", {kRowWidth / 2 - 66, 0}, {112, 76}, look::kGo, "", 0);
    engine::SceneObject& buy = look::Node(rt, *b.object, "TextBuy", {0, 16}, {100, 30});
    engine::UiText& buyText = look::AddText(buy, "BUY", 22, look::kText);
    engine::UiText* costText = nullptr;
    if (coinPrice) {
        look::Icon(rt, *b.object, "Coin", {-30, -16}, 22, look::CoinSprite(), look::kAccent);
        engine::SceneObject& c = look::Node(rt, *b.object, "TextCost", {12, -16}, {70, 26});
        costText = &look::AddText(c, cost, 20, look::kText, "Title", engine::UiAlignment::middleLeft);
    } else {
        // No price is shown for a store product: the cart stands in for coin and number, and the
        // cost argument goes unused.
        look::Icon(rt, *b.object, "Store", {0, -16}, 24, icons::Cart(), look::kText);
    }
    return {b, &buyText, costText};
}

// The tab pair at the top of a panel: the panel's own tab lit, the other one a button to switch.
void Tabs(engine::Runtime& rt, engine::SceneObject& panel, PageShopItems& page, bool buyItemsActive) {
    engine::SceneObject& tabs = frame::Pinned(rt, panel, "Tabs", {0.5f, 1}, {0, -134}, {448, 56});
    look::Button left = look::MakeButton(rt, tabs, "TabBuyItem", {-113, 0}, {220, 52},
                                         buyItemsActive ? frame::kCardSelected : frame::kTabIdle, "", 22);
    look::Button right = look::MakeButton(rt, tabs, "TabUpgrades", {113, 0}, {220, 52},
                                          buyItemsActive ? frame::kTabIdle : frame::kCardSelected, "", 22);
    const Color dark{0.1f, 0.1f, 0.22f, 1};
    (buyItemsActive ? left : right).label->color = dark;
    // On the buy-items panel this picks textBuyItemA for the left label and textUpgradeB for the
    // right one; on the upgrades panel it picks textBuyItemB and textUpgradeA.
    page.*(buyItemsActive ? &PageShopItems::textBuyItemA : &PageShopItems::textBuyItemB) = left.label;
    page.*(buyItemsActive ? &PageShopItems::textUpgradeB : &PageShopItems::textUpgradeA) = right.label;
    frame::Bind(left, page, [](PageShopItems& p) { p.ButtonBuyItemClick(); });
    frame::Bind(right, page, [](PageShopItems& p) { p.ButtonUpgradesClick(); });
}

// One buyable item. The member pointers name the page fields that receive the row's labels, which
// lets one routine fill different fields; a null note also selects the shorter row.
struct Consumable {
    int code;
    const char* name;
    look::SpritePtr icon;
    Color iconColor;
    int price;  // -1: a store product
    TextHandle PageShopItems::*title;
    TextHandle PageShopItems::*note;
};

void ConsumableRow(engine::Runtime& rt, engine::SceneObject& list, PageShopItems& page, const Consumable& c,
                   engine::UiText& coinText) {
    // Store packs have no description: a shorter row with the total under the title.
    const bool described = c.note != nullptr;
    // Text positions are derived from half the row height. A described row is 124 high with its
    // title at 42 and total at -42; a store row is 92 high with them at 26 and -26.
    const float half = described ? 62 : 46;
    engine::SceneObject& row = Row(rt, list, c.name, half * 2);
    engine::SceneObject& badge = look::Node(rt, row, "IconBack", {-kRowWidth / 2 + 46, 0}, {72, 72});
    look::AddImage(badge, look::CircleSprite(), Color(0.05f, 0.08f, 0.2f, 0.8f)).raycastTarget = false;
    look::Icon(rt, badge, "Icon", {0, 0}, 48, c.icon, c.iconColor);
    const float textX = kTextX;
    // The member pointer selects the page's field, for example textHoverboard for the board's row.
    page.*c.title = &Label(rt, row, "Title", {textX, half - 20}, {kTextWidth, 30}, 21, look::kText);
    if (described)
        page.*c.note = &Label(rt, row, "Note", {textX, 3}, {kTextWidth, 50}, 13, look::kSoftText, "Body");
    engine::UiText& total = Label(rt, row, "Total", {textX, 20 - half}, {kTextWidth, 24}, 15, look::kAccent, "Body");
    // A price of -1 gives coinPrice false, so the "-1" made here never reaches a label and
    // buy.cost comes back null.
    BuyButton buy = MakeBuyButton(rt, row, std::to_string(c.price), c.price >= 0);
    page.textBuy.push_back(buy.buy);
    // The controller on the row and the buying component on the button share the code and the
    // total label: it is the controller's textTotal and the button's textNote.
    row.addWith<BuyItemController>([&](BuyItemController& b) {
        b.codeItem = c.code;
        b.textTotal = &total;
    });
    auto& button = buy.button.object->addWith<ButtonBuyItem>([&](ButtonBuyItem& b) {
        b.codeItem = c.code;
        b.textCost = buy.cost;
        b.textNote = &total;
        b.textCoin = &coinText;
    });
    // The listener keeps a handle rather than a reference to the component, so a click after the
    // component is gone does nothing.
    engine::Handle<ButtonBuyItem> target(&button);
    buy.button.button->addClickListener([target] {
        if (ButtonBuyItem* b = target.get()) b->ButtonClick();
    });
    // Store packs are added too, so with the present calls the index in this list equals the item
    // code, 0 to 5. The section title is not in it.
    page.listSingleItems.push_back(&row);
}

// One upgradable power-up. Its codes also run from 0 to 5 but are separate from the consumables'
// codes; modelScale and modelOffset matter only with a model, and badge only without one.
struct Upgrade {
    int code;
    const char* name;
    engine::SceneObject* model;  // a live 3D icon, or none for the text badge
    float modelScale;
    engine::Vec3 modelOffset;
    const char* badge;
    TextHandle PageShopItems::*title;
    TextHandle PageShopItems::*note;
};

// The power-up's icon: its own model turning slowly in a round window, or a lettered badge.
void UpgradeIcon(engine::Runtime& rt, engine::SceneObject& row, const Upgrade& u) {
    engine::SceneObject& window = look::Node(rt, row, "IconBack", {-kRowWidth / 2 + 46, 6}, {72, 72});
    look::AddImage(window, look::CircleSprite(), Color(0.05f, 0.08f, 0.2f, 0.8f)).raycastTarget = false;
    if (!u.model) {
        engine::SceneObject& text = look::Node(rt, window, "Badge", {0, 0}, {64, 50});
        look::AddText(text, u.badge, 30, look::kAccent);
        return;
    }
    window.add<engine::UiModelView>();
    // A copy goes into the window, so the placement and layer set below leave the shared source
    // model as it was.
    engine::SceneObject& model = rt.copy(*u.model, &window);
    model.setName("Model");
    model.setLocalPosition(u.modelOffset);
    model.setLocalEuler({-20, 150, 0});
    model.setLocalScale({u.modelScale, u.modelScale, u.modelScale});
    Modules::SetLayer(&model, "Default", true);
}

void UpgradeRow(engine::Runtime& rt, engine::SceneObject& list, PageShopItems& page, const Upgrade& u,
                engine::UiText& coinText) {
    engine::SceneObject& row = Row(rt, list, u.name, 112);
    UpgradeIcon(rt, row, u);
    const float textX = kTextX;
    page.*u.title = &Label(rt, row, "Title", {textX, 32}, {kTextWidth, 30}, 21, look::kText);
    page.*u.note = &Label(rt, row, "Note", {textX, 4}, {kTextWidth, 30}, 13, look::kSoftText, "Body");

    // The level bar: ten steps, the reached ones filled; a refusal replaces it with its message.
    engine::SceneObject& bar = look::Node(rt, row, "ProgressBox", {textX, -26}, {kTextWidth, 22});
    look::AddImage(bar, look::RoundedSprite(), Color(0.04f, 0.06f, 0.16f, 0.9f)).raycastTarget = false;
    engine::SceneObject& fill = look::Node(rt, bar, "Fill", {0, 0}, {kTextWidth - 4, 18});
    engine::UiImage& fillImage = look::AddImage(fill, nullptr, look::kGo);
    fillImage.raycastTarget = false;
    // The bar shows progress by how much of the image is drawn, not by resizing the node, so the
    // fill keeps its left edge under the ticks.
    fillImage.type = engine::UiImage::Type::filled;
    fillImage.fillMethod = engine::UiImage::FillMethod::horizontal;
    // Nine ticks make ten cells of 22.6 units: the first tick is at -113 + 22.6 = -90.4, the fifth
    // at 0 and the ninth at 90.4.
    for (int i = 1; i < 10; ++i) {
        engine::SceneObject& tick = look::Node(rt, bar, "Tick", {-kTextWidth / 2 + kTextWidth / 10 * i, 0}, {2, 18});
        look::AddImage(tick, nullptr, Color(0.04f, 0.06f, 0.16f, 1)).raycastTarget = false;
    }
    // Placed at the same spot as the bar, because the two take turns there.
    engine::UiText& message = Label(rt, row, "Message", {textX, -26}, {kTextWidth, 24}, 16, look::kText, "Title");

    // Button under a holder, so the row is two levels above it.
    engine::SceneObject& holder = look::Node(rt, row, "Buy", {0, 0}, {kRowWidth, 112});
    BuyButton buy = MakeBuyButton(rt, holder, "0", true);
    // Upgrade labels follow those of the consumables in textBuy, since BuildShopPage builds that
    // list first.
    page.textBuy.push_back(buy.buy);
    row.addWith<UpgradesController>([&](UpgradesController& c) {
        c.codeItem = u.code;
        // Here progressBox is the fill image, whose filled part shows the level; the button's
        // field of the same name below gets the whole bar node, so the two must not be swapped.
        c.progressBox = &fillImage;
        c.textCost = buy.cost;
        c.textNote = &message;
    });
    auto& button = buy.button.object->addWith<ButtonUpgradesItem>([&](ButtonUpgradesItem& b) {
        b.codeItem = u.code;
        b.progressBox = &bar;
        b.textCost = buy.cost;
        b.textNote = &message;
        b.textCoin = &coinText;
    });
    engine::Handle<ButtonUpgradesItem> target(&button);
    buy.button.button->addClickListener([target] {
        if (ButtonUpgradesItem* b = target.get()) b->ButtonClick();
    });
}

}  // namespace

engine::SceneObject& BuildShopPage(engine::Runtime& rt, const PowerUpModels& models, const ListCharacterUse& catalogue) {
    // The bottom bar is required: BindBar uses the rank and play buttons without a check, and the
    // frame has them only when this flag is true.
    frame::Frame f = frame::BuildFrame(rt, "ContainShopItem", icons::Star(), true);
    engine::SceneObject& root = *f.root;
    f.textThird->object()->add<EffectUpScore>();
    // The page component must exist before any Tabs or row call, as those write straight into its
    // fields and bind to its routines.
    auto& page = f.camera->add<PageShopItems>();
    frame::BindBar(f, page);

    engine::SceneObject& buyPanel = look::FullNode(rt, root, "PanelBuyItem");
    engine::SceneObject& upgradePanel = look::FullNode(rt, root, "PanelUpgrades");
    page.panelBuyItem = &buyPanel;
    page.panelUpgrades = &upgradePanel;
    Tabs(rt, buyPanel, page, true);
    Tabs(rt, upgradePanel, page, false);

    const ShopPrices& price = kShopPrices;
    // The two short rows, the title, four described rows and six gaps of 8 add up to 762 units,
    // more than the 528 visible on an 800-high page, so the list scrolls.
    engine::SceneObject& items = ScrollList(rt, buyPanel, "ListItems");
    ConsumableRow(rt, items, page, {0, "CoinPack", look::CoinSprite(), look::kAccent, -1, &PageShopItems::textBuyCoins, nullptr}, *f.textCoin);
    ConsumableRow(rt, items, page, {1, "KeyPack", look::KeySprite(), Color(0.45f, 0.7f, 1), -1, &PageShopItems::textBuyKeys, nullptr}, *f.textCoin);
    page.textSingleUse = &Section(rt, items, "SingleUse");
    ConsumableRow(rt, items, page, {2, "Hoverboard", icons::Board(), Color(1, 0.45f, 0.9f), price.hoverboard,
                                    &PageShopItems::textHoverboard, &PageShopItems::textHoverboardNote}, *f.textCoin);
    ConsumableRow(rt, items, page, {3, "ChestBox", icons::Cart(), look::kAccent, price.mysteryBox,
                                    &PageShopItems::textChestBox, &PageShopItems::textChestBoxNote}, *f.textCoin);
    ConsumableRow(rt, items, page, {4, "HeadStart", icons::Rocket(), Color(1, 0.55f, 0.25f), price.headStart,
                                    &PageShopItems::textHeadStart, &PageShopItems::textHeadStartNote}, *f.textCoin);
    ConsumableRow(rt, items, page, {5, "ScoreBooster", icons::Lightning(), look::kAccent, price.scoreBooster,
                                    &PageShopItems::textScoreBooster, &PageShopItems::textScoreBoosterNote}, *f.textCoin);

    engine::SceneObject& upgrades = ScrollList(rt, upgradePanel, "ListUpgrades");
    // The table order is the order on screen. The multiplier has no model and shows its badge; the
    // board's row takes the catalogue's first board, after checking for an empty list because
    // front() needs an element.
    const Upgrade rows[] = {
        {0, "Jetpack", models.rocket.get(), 80, {0, 0, 0}, "", &PageShopItems::textJetpack, &PageShopItems::textJetpackNote},
        {1, "SuperSneaker", models.shoeRight.get(), 120, {0, 0, 0}, "", &PageShopItems::textSuperSneaker, &PageShopItems::textSuperSneakerNote},
        {2, "CoinMagnet", models.magnet.get(), 115, {0, 0, -20}, "", &PageShopItems::textMagnet, &PageShopItems::textMagnetNote},
        {3, "Multiplier", nullptr, 0, {}, "x2", &PageShopItems::textMultiplier, &PageShopItems::textMultiplierNote},
        {4, "Hoverbike", models.cable.get(), 24, {0, -10, 0}, "", &PageShopItems::textHoverbike, &PageShopItems::textHoverbikeNote},
        {5, "HoverboardU", catalogue.listSkisUse.empty() ? nullptr : catalogue.listSkisUse.front().get(), 26, {0, 0, 0}, "",
         &PageShopItems::textHoverboardU, &PageShopItems::textHoverboardUNote},
    };
    for (const Upgrade& u : rows) UpgradeRow(rt, upgrades, page, u, *f.textCoin);
    // Only one panel may show at a time, as both fill the same area; the page opens on the items
    // to buy.
    upgradePanel.setShown(false);
    return root;
}

}  // namespace content
