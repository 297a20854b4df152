/*
 * Shows the player's settings from the shared Modules values and changes them through button and
 * slider handlers. StartShowMessage fills the captions, the values and the slider in the current
 * language. A handler then changes its Modules value first and saves afterwards, so that the save
 * includes the new value. The static text functions serve both paths, which keeps a value's
 * wording the same on opening and after a tap. ButtonLanguageClick opens the language list, which
 * calls StartShowMessage again once a language is chosen.
 */
#include "locale/message_setting.h"

#include <cmath>

#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "locale/language_flag.h"
#include "locale/message_list_language.h"
#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/render/camera.h"
#include "platform/services/device_facts.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_slider.h"
#include "state/game_settings.h"

namespace {

void ButtonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

// A handler only replaces a value's text; its font stays the one StartShowMessage gave it.
void SetValue(const TextHandle& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

engine::SceneObject* MainCameraObject() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->object() : nullptr;
}

}  // namespace

// Only 1 reads as on; 0 and any other number read as off, which matches the toggles below that
// turn everything except 1 into 1.
const std::string& MessageSetting::OnOffText(int value) {
    return LocalText(value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff);
}

// The number counts the reduction, so 0 is the full effect. An unexpected value such as 5 reads as
// High, and the next tap in ButtonReducedEffects takes it to Low, as it would from 0.
const std::string& MessageSetting::EffectText(int reducedEffect) {
    if (reducedEffect == 2) return LocalText(AllLanguages::menuLow);
    if (reducedEffect == 1) return LocalText(AllLanguages::menuMedium);
    return LocalText(AllLanguages::menuHigh);
}

const std::string& MessageSetting::CountryText(int countryEnemy) {
    return LocalText(countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend);
}

// Runs on opening and again after a language choice while the box is still there, so each step
// must be repeatable and must leave the settings themselves unchanged.
void MessageSetting::StartShowMessage() {
    if (engine::Runtime::hasCurrent()) shownFrame_ = engine::runtime().time().frameCount;
    // 1.
    if (auto* flag = iconFlag.get()) flag->sprite = LanguageFlag(Modules::indexLanguage);
    // 2.
    const std::pair<const TextHandle*, const std::vector<std::string>*> labels[] = {
        {&textTitle, &AllLanguages::menuSetting},
        {&textLanguage, &AllLanguages::menuLanguage},
        {&textBGMusic, &AllLanguages::menuBGMusic},
        {&textAGMusic, &AllLanguages::menuActionSound},
        {&textLevelEffect, &AllLanguages::menuLevelEffect},
        {&textSkyEffect, &AllLanguages::menuSkyEffect},
        {&textSensitivity, &AllLanguages::menuSensitivity},
        {&textCompetitor, &AllLanguages::menuCompititor},
        {&textCurvedWorld, &AllLanguages::menuCurvedWorld},
        {&textButtonPrivacyPolicy, &AllLanguages::menuPrivacyPolicy},
        {&textButtonQuitGame, &AllLanguages::menuQuitGame},
    };
    // The table holds the addresses of the handles and text lists, so a handle is resolved only
    // here. A further caption needs just another pair.
    for (const auto& [label, texts] : labels) SetLocalText(label->get(), *texts);
    // 3.
    const auto& codes = AllLanguages::listLangShort;
    const int i = Modules::indexLanguage;
    // An index outside the table, such as -1, gives an empty code instead of an invalid read.
    const std::string code = i >= 0 && i < static_cast<int>(codes.size()) ? codes[i] : std::string();
    SetPlainText(valueLanguage.get(), code);
    SetPlainText(valueVolumeBG.get(), OnOffText(Modules::volumeBackground));
    SetPlainText(valueVolumeAT.get(), OnOffText(Modules::volumeAction));
    SetPlainText(valueReducedEffect.get(), EffectText(Modules::reducedEffect));
    SetPlainText(valueSkyEffect.get(), OnOffText(Modules::skyEffect));
    SetPlainText(valueCountryEnemy.get(), CountryText(Modules::countryEnemy));
    SetPlainText(valueCurvedWorld.get(), OnOffText(Modules::curvedWorld));
    // 4. Showing the stored value is no change by the player: nothing is recomputed or saved.
    if (auto* slider = sliderSensitivity.get())
        slider->setValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.0f);
}

// This box is not closed: it stays behind the list and is relabelled from there. Without a list
// object the tap only makes its sound.
void MessageSetting::ButtonLanguageClick() {
    ButtonSound();
    engine::SceneObject* list = listLanguages.get();
    if (!list) return;
    list->setShown(true);
    flow_calls::FireTrigger(list, "TriOpen");
    // Called directly after the list is shown, so the rows are rebuilt on each opening and the
    // list records this frame for its back key check.
    if (auto* box = list->get<MessageListLanguage>()) box->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
    // 1.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    // Only this row's text is replaced; the language has not changed, so the other labels can
    // stay.
    SetValue(valueVolumeBG, OnOffText(Modules::volumeBackground));
    // 2. The loop restarts at the new volume; switched off it keeps running silently.
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, MainCameraObject());
    // 3.
    Modules::SaveSettingValue();
    ButtonSound();
}

void MessageSetting::ButtonVolumeATClick() {
    // Nothing is restarted here, unlike the music loop in ButtonVolumeBGClick.
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    SetValue(valueVolumeAT, OnOffText(Modules::volumeAction));
    Modules::SaveSettingValue();
    ButtonSound();  // heard only when the sounds were just switched on
}

void MessageSetting::ButtonReducedEffects() {
    // High (0) → Low (2) → Medium (1) → High; any other value counts as High.
    if (Modules::reducedEffect == 2) Modules::reducedEffect = 1;
    else if (Modules::reducedEffect == 1) Modules::reducedEffect = 0;
    else Modules::reducedEffect = 2;
    SetValue(valueReducedEffect, EffectText(Modules::reducedEffect));
    Modules::SaveSettingValue();
    ButtonSound();
}

// Stores the slider position as whole hundredths, the reverse of the division in StartShowMessage.
// A position of 0.378 becomes 38, where a plain cast would cut it to 37; 0.125 gives 12.5 and is
// stored as 12, while 0.375 gives 37.5 and is stored as 38.
void MessageSetting::SliderSensitivity() {
    auto* slider = sliderSensitivity.get();
    if (!slider) return;
    // Halves go to the even neighbour (the default rounding mode).
    Modules::valueSensitivity = static_cast<int>(std::nearbyint(slider->value() * 100.0f));
    // Must follow the assignment above, so that whatever is derived from the sensitivity is
    // computed from the new value.
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

// Any value other than 0 goes to 0, so a tap leaves either 0 or 1, the two values CountryText
// tells apart.
void MessageSetting::ButtonCountryEnemy() {
    // The rival list follows on its next load, as the row's "(Need to reset)" says.
    Modules::countryEnemy = Modules::countryEnemy != 0 ? 0 : 1;
    SetValue(valueCountryEnemy, CountryText(Modules::countryEnemy));
    Modules::SaveSettingValue();
    ButtonSound();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    SetValue(valueCurvedWorld, OnOffText(Modules::curvedWorld));
    // The object follows the setting at once, by the same test for 1 that OnOffText uses.
    // StartShowMessage sets only the label, so opening the box does not touch this object.
    if (auto* bend = curvedWorld.get()) bend->setShown(Modules::curvedWorld == 1);
    Modules::SaveSettingValue();
    ButtonSound();
}

// Nothing is saved here or in ButtonQuitGame, because each handler has already stored its change.
void MessageSetting::ButtonCloseMessage() {
    ButtonSound();
    flow_calls::FireTrigger(object(), "TriClose");
}

void MessageSetting::ButtonPrivacyPolicy() {
    engine::DeviceFacts* device = engine::services().device;
    // A missing device service and a failed opening end in the same log line; the order of the
    // test keeps openUrl from being called on a null pointer.
    if (!device || !device->openUrl(GameSettings::privacyPolicyAddress))
        engine::logLine("cannot open the privacy policy " + GameSettings::privacyPolicyAddress);
}

void MessageSetting::ButtonQuitGame() {
    ButtonSound();
    if (engine::DeviceFacts* device = engine::services().device) device->requestQuit();
    else engine::logLine("no application to quit");
}

void MessageSetting::onFrame() {
    engine::Runtime& rt = engine::runtime();
    if (!rt.input().backKeyDown() || rt.time().frameCount == shownFrame_) return;
    // The back key takes the same path as the close button, with sound and trigger, and only while
    // the box is shown.
    if (object() && object()->shown()) ButtonCloseMessage();
}

bool MessageSetting::receive(std::string_view message, const engine::MessageArg&) {
    // Returning false tells the sender that the message was not handled here; the argument is
    // ignored.
    if (message != "StartShowMessage") return false;
    StartShowMessage();
    return true;
}
