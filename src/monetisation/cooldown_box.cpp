#include "monetisation/cooldown_box.h"

#include "flow/button_status.h"
#include "flow/local_text.h"
#include "monetisation/ad_manager.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/platform_services.h"
#include "platform/services/clock.h"
#include "platform/services/device_facts.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {

constexpr float kPollSeconds = 1.0f;

void PlayButton() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

engine::LocalDateTime Now() {
    auto* device = engine::services().device;
    return device ? device->localNow() : engine::LocalDateTime{};
}

}  // namespace

void CooldownBox::ShowMessageBox() {
    const Reward r = Names();
    SetLocalText(textTitle.get(), *r.title, AllLanguages::listFontLangA);
    SetLocalText(textInfo.get(), *r.info, AllLanguages::listFontLangB);
    const engine::UiImage* fill = runProgress.get();
    SetLocalText(textStatus.get(), fill && fill->fillAmount() >= 1 ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait,
                 AllLanguages::listFontLangA);
    UpdateTime();
    // The device clock is what counts, so the poll runs on real time even if the game is frozen.
    cancelCall("UpdateTime");  // opened again: one poll, not two
    callEvery("UpdateTime", kPollSeconds, kPollSeconds, [this] { UpdateTime(); }, TimeBase::real);
}

std::int64_t CooldownBox::ElapsedSeconds() const {
    return engine::secondsBetween(Modules::LoadOldDateTime(Names().savedMoment), Now());
}

void CooldownBox::UpdateTime() {
    const Reward r = Names();
    const std::int64_t elapsed = ElapsedSeconds();
    if (elapsed < 0) {
        // The device clock went back before the last click: the free rewards it bought are taken back.
        *r.total = 0;
        r.save();
        if (auto* t = textNumMenu.get()) t->text = std::to_string(*r.total);
        Modules::SaveNewDateTime(r.savedMoment);
        cancelCall("UpdateTime");
        if (auto* box = messageBox.get())
            if (auto* sm = box->get<engine::AnimationStateMachine>()) sm->setTrigger("TriClose");
        return;
    }
    const float p = secondsCooldown > 0 ? static_cast<float>(elapsed) / static_cast<float>(secondsCooldown) : 1.0f;
    allowClick = p >= 1;
    SetLocalText(textStatus.get(), allowClick ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait,
                 AllLanguages::listFontLangA);
    // The click restarts the count, so the button stays greyed out while the video plays or fails.
    if (ButtonStatus* look = buttonViewAds.get()) allowClick ? look->Enable() : look->Disable();
    if (auto* fill = runProgress.get()) fill->setFillAmount(p);
}

void CooldownBox::ButtonViewAdsClick() {
    PlayButton();
    if (!allowClick) return;
    const Reward r = Names();
    // The cooldown restarts at the click, whatever the video's outcome.
    Modules::SaveNewDateTime(r.savedMoment);
    Modules::itemBonusViewAds = r.bonusName;
    allowClick = false;
    UpdateTime();
    AdManager* ads = AdManager::instance.get();
    if (!ads) return;
    engine::Handle<CooldownBox> self(this);
    ads->ShowRewardedAd([self](bool watched) {
        if (CooldownBox* box = self.get()) box->CallReward(watched);
    });
}

void CooldownBox::ButtonCloseClick() {
    PlayButton();
    cancelCall("UpdateTime");
    if (auto* box = messageBox.get())
        if (auto* sm = box->get<engine::AnimationStateMachine>()) sm->setTrigger("TriClose");
}

void CooldownBox::CallReward(bool obj) {
    if (obj) Modules::RewardKeysSkis();
}
