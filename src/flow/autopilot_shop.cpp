// Autopilot: spending the coins in the shop between runs, through taps like a player's.
#include <algorithm>

#include "content/progression/progression_content.h"
#include "flow/autopilot.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "progression/upgrade_levels.h"
#include "progression/upgrades_controller.h"

namespace {

// Upgrade rows by the bot's preference: the magnet keeps the coins coming.
constexpr int kMagnet = 2;
constexpr int kMaxScrolls = 4;  // drags per visit to reach the lower rows

// Reads the price off the button's own label. A missing button, label or text gives -1, which
// keeps "no price" apart from a price of 0.
int PriceOn(engine::SceneObject* button) {
    engine::SceneObject* label = button ? button->findDescendant("TextCost") : nullptr;
    auto* text = label ? label->get<engine::UiText>() : nullptr;
    return text ? Modules::IntParseFast(text->text) : -1;
}

// True only for a row whose level is known and below the maximum. The price must also be at least
// 0, because an unreadable price of -1 would otherwise pass the coin comparison.
bool Affordable(engine::SceneObject* row) {
    auto* upgrade = row ? row->get<UpgradesController>() : nullptr;
    const int* level = upgrade ? upgrade_levels::Level(upgrade->codeItem) : nullptr;
    const int price = PriceOn(row ? row->findDescendant("ButBuy") : nullptr);
    return level && *level < Modules::maxLevelItem && price >= 0 && Modules::totalCoin >= price;
}

// Climbs the parents from obj, which itself counts, so a hit on a button's label is still a hit on
// the button. A null obj gives false.
bool Within(const engine::SceneObject* obj, const engine::SceneObject* root) {
    for (; obj; obj = obj->parent())
        if (obj == root) return true;
    return false;
}

}  // namespace

// A quick test on prices alone. True does not promise a purchase, since ShopStep checks the actual
// rows again and goes on to play when nothing can be bought.
bool Autopilot::ShopWorthVisiting() const {
    // The cheapest thing the bot buys: the next magnet level, or any first level.
    const int magnet = upgrade_levels::Price(Modules::levelUpgradeMagnet, 256000);
    const int any = upgrade_levels::Price(0, 256000);
    return Modules::totalCoin >= std::min(magnet, any) || Modules::totalCoin >= content::kShopPrices.mysteryBox;
}

// Returns the row's object, not its button, so the caller still has to find "ButBuy" under it. The
// panel must not be null.
engine::SceneObject* Autopilot::NextUpgrade(engine::SceneObject* panel) const {
    std::vector<UpgradesController*> rows;
    panel->collectInChildren(rows);
    engine::SceneObject* best = nullptr;
    int bestPrice = 0;
    for (UpgradesController* row : rows) {
        engine::SceneObject* obj = row->object();
        if (!Affordable(obj)) continue;
        // An affordable magnet row ends the search whatever it costs: at 900 coins it still beats
        // another row at 200.
        if (row->codeItem == kMagnet) return obj;
        const int price = PriceOn(obj->findDescendant("ButBuy"));
        // The strict comparison keeps the earlier row when two prices are equal.
        if (!best || price < bestPrice) {
            best = obj;
            bestPrice = price;
        }
    }
    return best;
}

bool Autopilot::TapReachable(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* target = root ? root->findDescendant(name) : nullptr;
    auto* rect = target && target->shown() ? target->get<engine::UiRect>() : nullptr;
    auto* ui = runtime().findSystem<engine::UiSystem>();
    if (!rect || !ui) return false;
    // The layout is brought up to date first, so the centre computed below is where the button is
    // now, for example after a scroll.
    ui->rebuildLayouts();
    const engine::Vec2 at = rect->rectInPixels().center();
    engine::UiGraphic* hit = ui->graphicAt(at);
    // The graphic found at that point must belong to the target. If something else covers it,
    // nothing is tapped and the caller can scroll or move on.
    if (!hit || !Within(hit->object(), target)) return false;
    Tap(at);
    screenSince_ = runtime().time().time;
    return true;
}

void Autopilot::ScrollUp(engine::SceneObject* list, float pixels) {
    auto* rect = list ? list->get<engine::UiRect>() : nullptr;
    if (!rect) return;
    const engine::UiRectF r = rect->rectInPixels();
    // The press starts at mid-width, 30% of the height from the rect's lower y bound, and the drag
    // runs towards larger y. For 300 pixels the moves land at 75, 150, 225 and 300 before the
    // release.
    const engine::Vec2 from{r.min.x + r.size.x * 0.5f, r.min.y + r.size.y * 0.3f};
    steps_.push_back({Step::Kind::down, from});
    for (int i = 1; i <= 4; ++i) steps_.push_back({Step::Kind::move, {from.x, from.y + pixels * static_cast<float>(i) / 4}});
    steps_.push_back({Step::Kind::up, {from.x, from.y + pixels}});
    screenSince_ = runtime().time().time;
}

// Each call queues at most one tap or drag and returns, so the next call decides from the state
// that gesture led to.
void Autopilot::ShopStep() {
    engine::SceneObject* shop = Modules::containShopItem.get();
    engine::SceneObject* items = shop ? shop->findChild("PanelBuyItem") : nullptr;
    engine::SceneObject* upgrades = shop ? shop->findChild("PanelUpgrades") : nullptr;
    if (!items || !upgrades) return;

    // 1. Upgrades while any is affordable and in reach, the magnet first.
    engine::SceneObject* row = upgradesDone_ ? nullptr : NextUpgrade(upgrades);
    if (row) {
        if (!upgrades->shown()) {
            TapNamed(items, "TabUpgrades");
            return;
        }
        if (TapReachable(row, "ButBuy")) {
            ++stats.purchases;
            return;
        }
        // The row is affordable but out of reach. After four drags the code falls through and
        // gives up on upgrades, so an unreachable row cannot hold the bot in the shop.
        if (shopScrolls_ < kMaxScrolls) {
            ++shopScrolls_;
            ScrollUp(upgrades->findDescendant("ListUpgrades"), 300);
            return;
        }
    }
    // Stays set for later calls, so the bot does not switch back to the upgrade tab once it has
    // moved on to the box.
    upgradesDone_ = true;
    // 2. One mystery box, opened on its page, which leads back here.
    if (!boxBought_ && Modules::totalCoin >= content::kShopPrices.mysteryBox) {
        if (!items->shown()) {
            TapNamed(upgrades, "TabBuyItem");
            return;
        }
        engine::SceneObject* box = items->findDescendant("ChestBox");
        // A missing or covered box makes this false, and the step goes on to the play button
        // instead of waiting.
        if (TapReachable(box, "ButBuy")) {
            boxBought_ = true;
            ++stats.purchases;
            return;
        }
    }
    // 3. Straight into the next run.
    TapNamed(shop, "ButtonPlay");
}
