#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

// The shop page (on the child "MainCamera" of Modules::containShopItem): balances, the consumables and
// upgrades tabs, localised labels, and the ways back to the main page, into a run or to the
// leaderboard. Each row is its own component (ButtonBuyItem / BuyItemController, UpgradesController /
// ButtonUpgradesItem); purchases are saved by the rows as they happen.
class PageShopItems : public engine::Cloneable<PageShopItems> {
public:
    TextHandle textKey, textCoin, textHighScore;
    ObjectHandle panelBuyItem, panelUpgrades;
    TextHandle textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textBuyCoins, textBuyKeys, textSingleUse, textPlay;
    std::vector<TextHandle> textBuy;
    TextHandle textHoverboard, textHoverboardNote, textChestBox, textChestBoxNote, textHeadStart, textHeadStartNote,
        textScoreBooster, textScoreBoosterNote, textJetpack, textJetpackNote, textSuperSneaker, textSuperSneakerNote,
        textMagnet, textMagnetNote, textMultiplier, textMultiplierNote, textHoverbike, textHoverbikeNote, textHoverboardU,
        textHoverboardUNote;
    std::vector<ObjectHandle> listSingleItems;

    void CallStart();
    void ChangeAllLanguage();
    void UpdateCoins();
    void UpdateKeys();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    void onFrame() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    void ShowTab(bool buyItems);
    void RefreshTotals();
    engine::SceneObject* Root() const;
};
