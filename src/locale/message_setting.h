#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class UiImage;
class UiSlider;
}

// The settings box of the main page: one row per player setting, each tap changes the setting at once
// and stores the whole group (Modules::SaveSettingValue); there is no confirm step. The language row
// opens the language list (MessageListLanguage on `listLanguages`).
class MessageSetting : public engine::Cloneable<MessageSetting> {
public:
    TextHandle valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect, valueCountryEnemy,
        valueCurvedWorld;
    engine::Handle<engine::UiImage> iconFlag;
    engine::Handle<engine::UiSlider> sliderSensitivity;
    ObjectHandle listLanguages;
    ObjectHandle curvedWorld;
    TextHandle textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect, textSensitivity,
        textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();

    void onFrame() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

    // The value labels' texts for a setting value, at the current language.
    static const std::string& OnOffText(int value);
    static const std::string& EffectText(int reducedEffect);
    static const std::string& CountryText(int countryEnemy);

private:
    // The back key that opened the box in this frame must not close it again.
    std::uint64_t shownFrame_ = 0;
};
