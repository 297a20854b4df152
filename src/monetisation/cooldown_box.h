#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}
class ButtonStatus;

// A free-reward box of the main menu: a rewarded video pays a key or a hoverboard once
// `secondsCooldown` seconds have passed on the device clock since the last click on its video
// button. A clock set back before the saved moment wipes the matching total. CooldownKey and
// CooldownSkis differ only in what Reward() names.
class CooldownBox : public engine::Component {
public:
    int secondsCooldown = 15;
    engine::Handle<engine::UiImage> runProgress;  // fill showing the cooldown's progress
    TextHandle textNumMenu;                       // the menu's counter of this reward
    ObjectHandle messageBox;                      // the box with its open and close animation
    TextHandle textTitle, textInfo, textStatus;
    engine::Handle<ButtonStatus> buttonViewAds;  // greyed out while the next video is not yet offered
    bool allowClick = false;

    void ShowMessageBox();
    void UpdateTime();
    void ButtonViewAdsClick();
    void ButtonCloseClick();
    void CallReward(bool obj);

    // Seconds on the device clock since the last click on the video button (negative when the clock
    // was set back), and whether the next free video is available by that count.
    std::int64_t ElapsedSeconds() const;
    bool CooldownOver() const { return ElapsedSeconds() >= secondsCooldown; }

protected:
    // The names that tell the two boxes apart.
    struct Reward {
        std::string savedMoment;  // prefix of the saved date and time
        std::string bonusName;    // written to Modules::itemBonusViewAds
        int* total;               // wiped when the clock was set back
        void (*save)();
        const std::vector<std::string>* title;
        const std::vector<std::string>* info;
    };
    virtual Reward Names() const = 0;
};
