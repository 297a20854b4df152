#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// The buy button of an upgrade row (codes as in upgrade_levels.h): one more level for the coins on the
// row's cost label, saved at once, after which the row (the UpgradesController two levels up) shows
// the next price and the longer bar. Refusals replace the bar with a message for a second.
class ButtonUpgradesItem : public engine::Cloneable<ButtonUpgradesItem> {
public:
    static constexpr float kErrorTime = 1.0f;

    int codeItem = 0;
    ObjectHandle progressBox;  // the level bar object
    TextHandle textCost;
    TextHandle textNote;
    TextHandle textCoin;
    engine::Color colorError{1, 0, 0, 1};
    engine::Color originColorNote{1, 1, 1, 1};

    void ButtonClick();
    void ShowError(const std::string& errorData);
    void ReturnValueTotal();

    void onCreate() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;
};
