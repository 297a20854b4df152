#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// The buy button of a consumable row of the shop (codes as in consumable_stock.h). Store packs start a
// store purchase; the others cost the coins on the row's cost label, are counted and saved at once,
// and a mystery box opens straight away on its page. Refusals (too few coins, stock full) show in
// textNote for a second.
class ButtonBuyItem : public engine::Cloneable<ButtonBuyItem> {
public:
    static constexpr float kErrorTime = 1.0f;

    int codeItem = 0;
    TextHandle textCost;
    TextHandle textNote;
    TextHandle textCoin;
    engine::Color colorNotCoin{1, 0, 0, 1};
    engine::Color originColorNote{1, 1, 1, 1};

    void ButtonClick();
    void ReturnValueTotal();

    void onCreate() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    void ShowError(const std::vector<std::string>& text);
    void OpenBoxNow();
};
