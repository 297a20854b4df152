#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class AudioPlayer;
class UiImage;
class UiScrollView;
}

// The hero and board selection page (on the child "MainCamera" of Modules::containHeroConstruct): two
// tabs, each a scrolling list of live 3D thumbnails built one entry per physics step, with a large
// model of the item shown and a value button that buys it for coins or makes it the one used in runs.
// Tabs, value buttons and the ways out: page_construct_hero.cpp; lists and models:
// page_construct_hero_lists.cpp.
class PageConstructHero : public engine::Cloneable<PageConstructHero> {
public:
    static constexpr float kErrorTime = 1.0f;

    TextHandle textKey, textCoin, textHighScore;
    ObjectHandle panelBuyHero, panelBuySkis;
    TextHandle textValueHero, textValueSkis;
    TextHandle textNoteHero, textNoteSkis;
    ObjectHandle contentHero, contentSkis;
    ObjectHandle itemTempHero, itemTempSkis;
    engine::Vec3 pointShowHero, pointShowSkis;
    engine::Vec3 pointShowThumHero, pointShowThumSkis;
    engine::Vec3 scaleShowHero{1, 1, 1}, scaleShowSkis{1, 1, 1}, scaleShowThumHero{1, 1, 1}, scaleShowThumSkis{1, 1, 1};
    engine::Color colorError{1, 0, 0, 1};
    std::vector<float> valueScrollHero, valueScrollSkis;
    std::vector<AudioClipRef> audioHero;
    engine::Handle<engine::UiImage> iconHeroSale, iconSkisSale;
    engine::Color colorOriginButBuyHero{1, 1, 1, 1}, colorOriginButBuySkis{1, 1, 1, 1};
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
    ObjectHandle heroChooseShow;
    // Where the large models stand on the page (drawn by its UiModelView); the page root when unset.
    ObjectHandle containModels;
    std::string codeHeroChoose = "001", codeSkisChoose = "001";
    int indexChooseHero = 0, indexChooseSkis = 0;
    bool mesLoadListHero = false, mesLoadListSkis = false;
    int runLoadListHero = 0, runLoadListSkis = 0;
    bool showErrorHero = false, showErrorSkis = false;
    TextHandle textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;
    // The page's own sound source for the heroes' voices, and the scroll views of the two lists.
    engine::Handle<engine::AudioPlayer> audioSource;
    engine::Handle<engine::UiScrollView> scrollHero, scrollSkis;

    void CallStart();
    void ChangeAllLanguage();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    void LoadListHero();
    void LoadListSkis();
    void LoadHeroChoose();
    void LoadSkisChoose();
    void ResetButtonListHero(const std::string& code);
    void ResetButtonListSkis(const std::string& code);
    void ShowMessageErrorHero(const std::string& text);
    void ShowMessageErrorSkis(const std::string& text);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();

    void onFrame() override;
    void onPhysicsStep() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    // One list entry per physics step while a list is being built.
    void AddEntryHero();
    void AddEntrySkis();
    engine::SceneObject* Root() const;
};
