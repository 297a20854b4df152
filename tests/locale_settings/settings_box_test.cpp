// The settings box and the language list in the booted game: every row tapped as a finger would, the
// stored settings, the mixer, the swipe thresholds, relabelling and the back key.
#include "flow/message_game.h"
#include "game_fixture.h"
#include "locale/message_list_language.h"
#include "locale/message_setting.h"
#include "online/race_texts.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "state/game_settings.h"

namespace {

// Boots the game to the menu with the tutorial done and offers helpers that find objects by name
// and tap them at their pixel position. The tests then compare labels, the static Modules fields
// and the stored strings, so a tap is followed through to what the next start would read.
class SettingsBox : public GameFixture {
protected:
    void SetUp() override {
        TutorialDone();
        BootToMenu();
        // The tests dereference Settings() without checking it, which relies on this assertion
        // ending a test whose scene lacks the box.
        ASSERT_NE(Settings(), nullptr) << "the game scene has no settings box";
    }
    engine::SceneObject* SettingsObject() { return Page()->mesSetting.get(); }
    engine::SceneObject* ListObject() { return Page()->listLanguageBox.get(); }
    // Looked up afresh at each call, and null when either the object or its component is absent.
    MessageSetting* Settings() { return SettingsObject() ? SettingsObject()->get<MessageSetting>() : nullptr; }
    MessageListLanguage* List() { return ListObject() ? ListObject()->get<MessageListLanguage>() : nullptr; }

    // Taps the centre of a named object under `root`, once the open animation has settled.
    void Tap(engine::SceneObject* root, const std::string& path) {
        engine::SceneObject* target = root;
        std::size_t start = 0;
        // Walks down one child per path segment. For "Panel/ButtonClose", 17 characters long, the
        // first round takes 0 to 5 and the second 6 to 17; start then becomes 18 and the loop
        // ends. A segment that is not found leaves target null, which stops the loop as well.
        while (target && start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            target = target->findChild(path.substr(start, end - start));
            start = end + 1;
        }
        // A fatal assertion in a helper returns from the helper only, so the calling test goes on
        // after a missing object, without the tap.
        ASSERT_NE(target, nullptr) << path;
        // Positions are read in pixels next, so the layout must be brought up to date first or the
        // tap could land where the object used to be.
        rt.findSystem<engine::UiSystem>()->rebuildLayouts();
        TapPixel(target->get<engine::UiRect>()->rectInPixels().center());
    }
    void TapRow(const std::string& row) { Tap(SettingsObject(), "Panel/" + row + "/Value"); }
    void OpenSettings() {
        TapPixel(CenterOf("Settings"));
        // Gives the opening animation time to finish, so that later taps hit rows that have
        // stopped moving.
        Seconds(0.4f);
        ASSERT_TRUE(SettingsObject()->shown());
    }
    void OpenList() {
        TapRow("RowLanguage");
        Seconds(0.4f);
        ASSERT_TRUE(ListObject()->shown());
    }
    std::vector<engine::SceneObject*> Rows() {
        std::vector<engine::SceneObject*> rows;
        for (engine::SceneObject* c : List()->contentList->children())
            if (!c->destroyed()) rows.push_back(c);
        return rows;
    }
    // An empty handle gives a text that no label is expected to have, so a missing label shows up
    // as a failed comparison and not as a null access.
    static std::string Text(const TextHandle& t) { return t ? t->text : "<none>"; }
    static bool ButtonClickPlaying() {
        for (const auto& p : Modules::audioSource)
            if (p && p->isPlaying() && p->clip() == Modules::audioButton) return true;
        return false;
    }
    // The loudest sample the mixer makes over the next tenth of a second.
    float Loudness() {
        // Two samples for each of the 4410 frames requested from the mixer, one per channel.
        std::vector<float> out(2 * 4410);
        rt.findSystem<engine::AudioMixer>()->mix(out.data(), 4410);
        float peak = 0;
        // Samples swing to both sides of zero, so the absolute value is needed to catch a negative
        // peak.
        for (float v : out) peak = std::max(peak, std::fabs(v));
        return peak;
    }
    static engine::AudioPlayer* Music() {
        return engine::Camera::main()->object()->get<engine::AudioPlayer>();
    }
};

TEST_F(SettingsBox, TheGearOpensItFilledForTheCurrentSettings) {
    // Set before the box opens, because the slider is expected to take its position from the
    // stored value at that moment: 60 becomes 0.6.
    Modules::valueSensitivity = 60;
    OpenSettings();
    MessageSetting* s = Settings();
    EXPECT_EQ(Text(s->textTitle), "SETTINGS");
    EXPECT_EQ(Text(s->textCompetitor), "COMPETITOR\n(Need to reset)");
    EXPECT_EQ(Text(s->textButtonQuitGame), "QUIT GAME");
    EXPECT_EQ(Text(s->valueLanguage), "EN");
    EXPECT_EQ(Text(s->valueVolumeBG), "On");
    EXPECT_EQ(Text(s->valueReducedEffect), "High");
    EXPECT_EQ(Text(s->valueCountryEnemy), "Country");
    EXPECT_FLOAT_EQ(s->sliderSensitivity->value(), 0.6f);
    EXPECT_NE(s->iconFlag->sprite, nullptr) << "the flag of the current language";
    // The sky row shows its stored state and has nothing to tap.
    EXPECT_EQ(Text(s->valueSkyEffect), "Off");
    EXPECT_EQ(SettingsObject()->findChild("Panel")->findChild("RowSkyEffect")->getInChildren<engine::UiButton>(true),
              nullptr);
}

TEST_F(SettingsBox, EffectsLevelStepsLowMediumHighAndIsStored) {
    OpenSettings();
    // The box starts at High, so the first tap wraps round to Low and the third comes back to
    // High, which is stored as 0.
    for (const char* expected : {"Low", "Medium", "High"}) {
        TapRow("RowLevelEffect");
        EXPECT_EQ(Text(Settings()->valueReducedEffect), expected);
    }
    EXPECT_EQ(Modules::reducedEffect, 0);
    Modules::reducedEffect = 7;  // a stored value outside the levels shows High and steps to Low
    // The field was changed behind the box's back, so the labels have to be filled again before
    // they can show it.
    Settings()->StartShowMessage();
    EXPECT_EQ(Text(Settings()->valueReducedEffect), "High");
    TapRow("RowLevelEffect");
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(SaveLoadData::LoadData("SaveReducedEffect", true), "2");
}

TEST_F(SettingsBox, MusicOffKeepsTheLoopSilentAndOnRestartsItAudible) {
    OpenSettings();
    Seconds(0.5f);
    engine::AudioPlayer* music = Music();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->isPlaying());
    TapRow("RowBGMusic");
    EXPECT_EQ(Text(Settings()->valueVolumeBG), "Off");
    EXPECT_TRUE(music->isPlaying()) << "off keeps the loop running";
    // Off is a volume of 0 on a player that keeps running, so isPlaying() cannot tell whether the
    // music is switched on.
    EXPECT_FLOAT_EQ(music->volume, 0);
    EXPECT_EQ(music->clip(), Modules::audioBackgrond);
    Seconds(1.0f);  // the button's click has ended
    EXPECT_EQ(Loudness(), 0) << "nothing reaches the speakers";
    TapRow("RowBGMusic");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 1);
    // The loop had been running for well over a second, so a position this near zero can only come
    // from a restart.
    EXPECT_LT(music->time(), 0.1f) << "switched on, the loop starts from its beginning";
    Modules::volumeAction = 0;  // only the music now
    Seconds(1.0f);
    EXPECT_GT(Loudness(), 0.01f);
    // Put back by hand because Modules holds it as a static field, which outlives the objects of
    // this test.
    Modules::volumeAction = 1;
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetVolumeBG", true), "1");
}

TEST_F(SettingsBox, SoundsOffPlaysNoClickAndOnPlaysIt) {
    OpenSettings();
    Seconds(0.5f);  // the opening click has ended
    TapRow("RowGameSounds");
    EXPECT_EQ(Modules::volumeAction, 0);
    // The tap that switches the sounds off is itself silent, and the one that switches them on is
    // heard. The new setting therefore has to be in force before the click is played.
    EXPECT_FALSE(ButtonClickPlaying());
    TapRow("RowLevelEffect");
    EXPECT_FALSE(ButtonClickPlaying()) << "every button is silent now";
    TapRow("RowGameSounds");
    EXPECT_EQ(Text(Settings()->valueVolumeAT), "On");
    EXPECT_TRUE(ButtonClickPlaying());
}

TEST_F(SettingsBox, TheSliderSetsSensitivityAndTheSwipeThresholds) {
    OpenSettings();
    engine::UiSlider* slider = Settings()->sliderSensitivity.get();
    struct Case {
        float value;
        int sensitivity;
        float threshold;  // 50 + round(2 × (50 − s) / 10)
    } cases[] = {{0, 0, 60}, {1, 100, 40}, {0.6f, 60, 48}, {0.125f, 12, 58}};
    for (const Case& k : cases) {
        // Moving the slider from code must have the same effect as a finger: the field, both
        // thresholds and the stored value are checked straight after it, with no frame in between.
        slider->setValue(k.value);
        EXPECT_EQ(Modules::valueSensitivity, k.sensitivity) << k.value;
        EXPECT_FLOAT_EQ(Page()->minSwipeDistX, k.threshold) << k.value;
        EXPECT_FLOAT_EQ(Page()->minSwipeDistY, k.threshold) << k.value;
        EXPECT_EQ(SaveLoadData::LoadData("SaveSensitivity", true), std::to_string(k.sensitivity));
    }
    // A finger at the slider's left end.
    engine::UiRect* track = slider->slideArea.get();
    rt.findSystem<engine::UiSystem>()->rebuildLayouts();
    auto r = track->rectInPixels();
    // One pixel inside the left edge, so the tap still hits the track. That is not exactly zero,
    // hence the allowance of 1 in the check.
    TapPixel({r.min.x + 1, r.center().y});
    EXPECT_LE(Modules::valueSensitivity, 1);
}

TEST_F(SettingsBox, CompetitorAndCurvedWorldToggleAndAreStored) {
    OpenSettings();
    TapRow("RowCompetitor");
    // The row starts at "Country", so a single tap reaches "Friend", which is stored as "0".
    EXPECT_EQ(Text(Settings()->valueCountryEnemy), "Friend");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCountryEnemy", true), "0");
    engine::SceneObject* bend = Settings()->curvedWorld.get();
    ASSERT_NE(bend, nullptr);
    TapRow("RowCurvedWorld");
    EXPECT_EQ(Text(Settings()->valueCurvedWorld), "Off");
    // Switching the bend off hides the object and does not destroy it, so the same pointer can be
    // used for the check after the second tap.
    EXPECT_FALSE(bend->shownSelf());
    TapRow("RowCurvedWorld");
    EXPECT_TRUE(bend->shownSelf());
    EXPECT_EQ(SaveLoadData::LoadData("SaveCurvedWorld", true), "1");
}

TEST_F(SettingsBox, PrivacyOpensTheSettingsAddressAndQuitEndsTheGame) {
    OpenSettings();
    Tap(SettingsObject(), "Panel/ButtonPrivacyPolicy");
    // Must be fatal, as the next line reads the first entry.
    ASSERT_EQ(device.openedUrls().size(), 1u);
    EXPECT_EQ(device.openedUrls()[0], GameSettings::privacyPolicyAddress);
    EXPECT_FALSE(device.quitRequested());
    Tap(SettingsObject(), "Panel/ButtonQuitGame");
    // The request is only recorded by the test device, so the game object and the test go on
    // running.
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(SettingsBox, TheListShowsElevenLanguagesEachInItsOwnFontEveryTime) {
    OpenSettings();
    // The second round shows that opening the list again does not add another eleven rows to those
    // of the first.
    for (int showing = 0; showing < 2; ++showing) {
        OpenList();
        auto rows = Rows();
        ASSERT_EQ(rows.size(), 11u) << "showing " << showing;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* name = rows[i]->findChild("Name")->get<engine::UiText>();
            // Row order equals language number. The other tests rely on this when they pick
            // Rows().at(7) for Japanese or at(3) for German.
            EXPECT_EQ(name->text, AllLanguages::listLanguage[i]);
            EXPECT_EQ(name->font, AllLanguages::listFontLangA[i]);
            EXPECT_NE(rows[i]->findChild("Avatar")->get<engine::UiImage>()->sprite, nullptr);
        }
        EXPECT_EQ(rows[0]->findChild("Name")->get<engine::UiText>()->text, "English");
        Tap(ListObject(), "Panel/ButtonClose");
        Seconds(0.4f);
        EXPECT_FALSE(ListObject()->shown());
    }
}

TEST_F(SettingsBox, ChoosingALanguageRelabelsEveryScreenAndSurvivesARestart) {
    OpenSettings();
    OpenList();
    engine::SceneObject* japanese = Rows().at(7);
    rt.findSystem<engine::UiSystem>()->rebuildLayouts();
    TapPixel(japanese->get<engine::UiRect>()->rectInPixels().center());
    // Checked before any more time passes: the choice takes effect with the tap, while the list
    // needs its closing animation before it counts as hidden.
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Text(Settings()->textTitle), AllLanguages::menuSetting[7]);
    EXPECT_EQ(Text(Settings()->valueLanguage), "JP");
    // The pause box has not been opened here, so its label shows that the change reaches screens
    // other than the one in use.
    auto* pause = Page()->mesGame->get<MessageGame>();
    EXPECT_EQ(Text(pause->textSetting), AllLanguages::playSetting[7]);
    EXPECT_EQ(Text(Page()->textTapToPlay), AllLanguages::menuTapToPlay[7]);
    EXPECT_EQ(Page()->textTapToPlay->font, AllLanguages::listFontLangA[7]);
    Seconds(0.4f);
    EXPECT_FALSE(ListObject()->shown()) << "the list closes after the choice";
    EXPECT_TRUE(SettingsObject()->shown());

    // The next start reads the stored code back.
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "JP");
    // Set to another language first, so that a 7 afterwards can only have come from the stored
    // "JP".
    Modules::indexLanguage = 0;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 7);
    Modules::indexLanguage = 0;
}

// The race's boxes are built once at start; a language chosen later must still reach them when they open.
TEST_F(SettingsBox, TheRaceBoxesOpenInTheChosenLanguage) {
    OpenSettings();
    OpenList();
    engine::SceneObject* german = Rows().at(3);
    rt.findSystem<engine::UiSystem>()->rebuildLayouts();
    TapPixel(german->get<engine::UiRect>()->rectInPixels().center());
    ASSERT_EQ(Modules::indexLanguage, 3);
    struct Label {
        // Points to the page's own handle, which is resolved only inside the loop, where a box
        // that is absent is reported with its path.
        const ObjectHandle* box;
        const char* path;
        const race_texts::Texts* texts;
    };
    const Label labels[] = {
        {&Page()->findOpponentsBox, "MyAvatarCaption", &race_texts::kYou},
        {&Page()->findOpponentsBox, "ButtonClose/Text", &race_texts::kClose},
        {&Page()->findOpponentsBox, "ButtonRooms/Text", &race_texts::kRooms},
        {&Page()->networkBox, "ButtonRanking/Text", &race_texts::kRanking},
        {&Page()->networkBox, "InputNameRoom/Placeholder", &race_texts::kRoomNameHint},
        {&Page()->networkBox, "ButtonJoinRandom/Text", &race_texts::kJoinAny},
        {&Page()->roomBox, "ButtonKick/Text", &race_texts::kKick},
        {&Page()->roomBox, "ButtonClose/Text", &race_texts::kLeave},
    };
    for (const Label& l : labels) {
        engine::SceneObject* box = l.box->get();
        ASSERT_NE(box, nullptr) << l.path;
        // Opening is the moment when a box built in the earlier language has to take on the new
        // one. It is hidden again after each label, so the next label of the same box goes through
        // an opening of its own.
        box->setShown(true);
        // "A/B": the first A anywhere in the box, then its child B.
        const std::string path = l.path;
        const std::size_t cut = path.find('/');
        // For a path without a slash cut is npos, so substr returns all of it and the caption
        // itself is the target, as with "MyAvatarCaption".
        engine::SceneObject* target = box->findDescendant(path.substr(0, cut));
        if (target && cut != std::string::npos) target = target->findChild(path.substr(cut + 1));
        ASSERT_NE(target, nullptr) << l.path;
        EXPECT_EQ(Text(target->get<engine::UiText>()), (*l.texts)[3]) << l.path;
        box->setShown(false);
    }
    Modules::indexLanguage = 0;
}

TEST_F(SettingsBox, BackOpensItInTheMenuAndOnePressClosesTheListAndTheBox) {
    // The key is only queued here; it takes the following Frame() for the game to act on it.
    rt.input().queueBackKey();
    Frame();
    ASSERT_TRUE(SettingsObject()->shown()) << "back in the menu opens the settings";
    Seconds(0.4f);
    ASSERT_TRUE(SettingsObject()->shown()) << "the press that opened it does not close it";
    OpenList();
    rt.input().queueBackKey();
    Frame();
    // One press has to close both, the list lying on top and the settings below it, so no second
    // key is queued before the checks.
    Seconds(0.4f);
    EXPECT_FALSE(ListObject()->shown());
    EXPECT_FALSE(SettingsObject()->shown());
    EXPECT_TRUE(Page()->CheckNoMessageShow());
}

TEST_F(SettingsBox, ThePauseBoxOpensItDuringARun) {
    StartRun();
    Page()->ButtonPauseGameClick();
    Seconds(0.4f);
    // The pause box leads to the same settings object as the gear in the menu, now reached while a
    // run is paused.
    Tap(Page()->mesGame.get(), "Panel/ButtonSetting");
    Frames(20);
    EXPECT_TRUE(SettingsObject()->shown());
    EXPECT_EQ(Text(Settings()->textTitle), "SETTINGS");
}

}  // namespace

namespace {

TEST_F(SettingsBox, ArabicMirrorsTheRowsAndAnotherLanguageTurnsThemBack) {
    OpenSettings();
    engine::SceneObject* row = SettingsObject()->findChild("Panel")->findChild("RowBGMusic");
    auto* label = row->findChild("Label");
    const float leftX = label->get<engine::UiRect>()->anchoredPosition.x;
    // Mirroring changes the sign of the position. With a label at 0 both directions would look
    // alike and the checks below would prove nothing.
    ASSERT_LT(leftX, 0);
    OpenList();
    rt.findSystem<engine::UiSystem>()->rebuildLayouts();
    TapPixel(Rows().at(6)->get<engine::UiRect>()->rectInPixels().center());
    Frame();
    EXPECT_FLOAT_EQ(label->get<engine::UiRect>()->anchoredPosition.x, -leftX);
    EXPECT_EQ(label->get<engine::UiText>()->alignment, engine::UiAlignment::middleRight);
    // Multiplying by −1 turns the check round: the value's own position must be negative, that is,
    // left of the centre.
    EXPECT_GT(row->findChild("Value")->get<engine::UiRect>()->anchoredPosition.x * -1, 0) << "the value on the left";
    Seconds(0.4f);
    OpenList();
    rt.findSystem<engine::UiSystem>()->rebuildLayouts();
    TapPixel(Rows().at(2)->get<engine::UiRect>()->rectInPixels().center());
    Frame();
    // The label returns to its exact starting position, so choosing a left-to-right language must
    // undo the mirroring and not merely flip whatever is there.
    EXPECT_FLOAT_EQ(label->get<engine::UiRect>()->anchoredPosition.x, leftX);
    EXPECT_EQ(label->get<engine::UiText>()->alignment, engine::UiAlignment::middleLeft);
    Modules::indexLanguage = 0;
}

}  // namespace
