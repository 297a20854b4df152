/*
 * Builds the settings box: a title with a close button, eight rows and two buttons at the bottom.
 * Row makes the strip and its label, then ValueButton, Slider or a plain pill fills the right
 * side. Texts are created empty and stored in fields of MessageSetting, and input comes back to
 * that component through Bind or the slider's listener. The box is returned hidden.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "flow/local_text.h"
#include "locale/message_setting.h"
#include "locale/right_to_left_mirror.h"
#include "platform/ui/ui_slider.h"

namespace content::flow {

using namespace flow_look;

namespace {

constexpr engine::Vec2 kPanelSize{440, 650};
// Rows are placed down from this centre line, one kRowStep apart. A strip is 54 high, so
// neighbours keep a gap of 6.
constexpr float kFirstRowY = 220;
constexpr float kRowStep = 60;
constexpr engine::Vec2 kValueSize{150, 44};
constexpr float kValueX = 128;
constexpr engine::Color kRowBack{1, 1, 1, 0.07f};
constexpr engine::Color kFixedValue{0.16f, 0.22f, 0.40f, 1};

using Handler = void (MessageSetting::*)();

// Ties a button to a method of the box by member pointer, so one helper serves every plain button
// here. The handle is resolved on each click, and the click is dropped when the box no longer
// exists.
void Bind(engine::UiButton& button, engine::Handle<MessageSetting> box, Handler handler) {
    button.addClickListener([box, handler] {
        if (MessageSetting* b = box.get()) (b->*handler)();
    });
}

// One row: a faint strip with the setting's label on the left; returns the strip for the value.
engine::SceneObject& Row(engine::Runtime& rt, engine::SceneObject& panel, const std::string& name, int index,
                         TextHandle& label) {
    // The index alone sets the place, not the order of the calls: row 0 lies at 220 and row 7 at
    // 220 - 420 = -200. Two rows with the same index would cover each other.
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    engine::SceneObject& row = Node(rt, panel, name, {0, y}, {kPanelSize.x - 30, 54});
    AddImage(row, RoundedSprite(), kRowBack).raycastTarget = false;
    row.add<RightToLeftMirror>();
    // The label covers -195 to 31 and a value button 53 to 203, so both stay inside the strip,
    // which reaches 205 to each side.
    engine::SceneObject& text = Node(rt, row, "Label", {-82, 0}, {226, 50});
    label = &AddText(text, "", 19, kText, "Title", engine::UiAlignment::middleLeft);
    return row;
}

// The tappable value of a row; its label is the value text.
engine::UiButton& ValueButton(engine::Runtime& rt, engine::SceneObject& row, TextHandle& value) {
    // The value text goes out through the reference, so the caller's field is set only once this
    // call has returned.
    Button b = MakeButton(rt, row, "Value", {kValueX, 0}, kValueSize, kNeutral, "", 22);
    value = b.label;
    return *b.button;
}

// The sensitivity slider: a dark track, an accent fill and a round handle that follow the value.
engine::UiSlider& Slider(engine::Runtime& rt, engine::SceneObject& row) {
    engine::SceneObject& area = Node(rt, row, "Slider", {kValueX - 4, 0}, {150, 36});
    AddImage(area, nullptr, {0, 0, 0, 0});  // the whole strip takes the finger, not just the thin track
    engine::SceneObject& track = Node(rt, area, "Track", {0, 0}, {130, 12});
    AddImage(track, RoundedSprite(), {0.03f, 0.05f, 0.14f, 1}).raycastTarget = false;
    engine::SceneObject& fill = rt.create("Fill", &track);
    auto& fillRect = fill.add<engine::UiRect>();
    fillRect.anchorMin = {0, 0};
    // With no size of its own the fill follows its anchors: 0.6 of the 130 wide track, or 78,
    // until the slider moves it.
    fillRect.anchorMax = {0.6f, 1};
    fillRect.sizeDelta = {0, 0};
    AddImage(fill, RoundedSprite(), kAccent).raycastTarget = false;
    engine::SceneObject& handle = Node(rt, track, "Handle", {0, 0}, {30, 30});
    AddImage(handle, CircleSprite(), kText).raycastTarget = false;
    auto& slider = area.add<engine::UiSlider>();
    // The slide area is the 130 wide visible track, although the strip that takes the finger is
    // 150 wide.
    slider.slideArea = track.get<engine::UiRect>();
    slider.fillRect = &fillRect;
    slider.handleRect = handle.get<engine::UiRect>();
    return slider;
}

}  // namespace

SettingsBox BuildSettingsBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageSetting", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, kPanelSize);
    auto& box = root.add<MessageSetting>();
    engine::Handle<MessageSetting> self(&box);

    engine::SceneObject& title = Node(rt, panel, "TextTitle", {0, 280}, {300, 54});
    box.textTitle = &AddText(title, "", 36, kAccent);
    Button close = MakeButton(rt, panel, "ButtonClose", {180, 280}, {52, 52}, kStop, "", 0);
    Icon(rt, *close.object, "Icon", {0, 0}, 26, CrossSprite(), kText);
    Bind(*close.button, self, &MessageSetting::ButtonCloseMessage);

    // Language: the flag and the code of the current language.
    engine::SceneObject& language = Row(rt, panel, "RowLanguage", 0, box.textLanguage);
    engine::UiButton& languageButton = ValueButton(rt, language, box.valueLanguage);
    engine::SceneObject* languageValue = languageButton.object();
    box.iconFlag = &Icon(rt, *languageValue, "Flag", {-42, 0}, 40, nullptr, kText);
    // The flag covers -62 to -22 of the button, so the code is narrowed to -22 to 62 and the two
    // just meet. This has to follow ValueButton, which fills the handle read here.
    if (auto* code = box.valueLanguage.get()) {
        auto* rect = code->object()->get<engine::UiRect>();
        rect->anchoredPosition = {20, 0};
        rect->sizeDelta = {84, 36};
    }
    Bind(languageButton, self, &MessageSetting::ButtonLanguageClick);

    // Row runs first because its strip is the parent of the value. Each call fills two fields of
    // the box, the label and the value, before the click is bound.
    Bind(ValueButton(rt, Row(rt, panel, "RowBGMusic", 1, box.textBGMusic), box.valueVolumeBG), self,
         &MessageSetting::ButtonVolumeBGClick);
    Bind(ValueButton(rt, Row(rt, panel, "RowGameSounds", 2, box.textAGMusic), box.valueVolumeAT), self,
         &MessageSetting::ButtonVolumeATClick);
    Bind(ValueButton(rt, Row(rt, panel, "RowLevelEffect", 3, box.textLevelEffect), box.valueReducedEffect), self,
         &MessageSetting::ButtonReducedEffects);

    // Sky effects: shown, never changed, so a plain pill instead of a button.
    engine::SceneObject& sky = Row(rt, panel, "RowSkyEffect", 4, box.textSkyEffect);
    engine::SceneObject& skyValue = Node(rt, sky, "Value", {kValueX, 0}, kValueSize);
    // It takes no touches and has no listener; the darker fill and softer text set it apart from
    // the values that can be tapped.
    AddImage(skyValue, RoundedSprite(), kFixedValue).raycastTarget = false;
    engine::SceneObject& skyText = Node(rt, skyValue, "Text", {0, 0}, {kValueSize.x - 20, kValueSize.y - 8});
    box.valueSkyEffect = &AddText(skyText, "", 22, kSoftText);

    engine::SceneObject& sensitivity = Row(rt, panel, "RowSensitivity", 5, box.textSensitivity);
    engine::UiSlider& slider = Slider(rt, sensitivity);
    box.sliderSensitivity = &slider;
    // The new value is ignored here: SliderSensitivity takes no argument, and the box has the
    // slider itself in sliderSensitivity.
    slider.onValueChanged.push_back([self](float) {
        if (MessageSetting* b = self.get()) b->SliderSensitivity();
    });

    engine::SceneObject& competitor = Row(rt, panel, "RowCompetitor", 6, box.textCompetitor);
    Bind(ValueButton(rt, competitor, box.valueCountryEnemy), self, &MessageSetting::ButtonCountryEnemy);
    if (auto* label = box.textCompetitor.get()) label->lineSpacing = 0.95f;  // two lines in one row

    Bind(ValueButton(rt, Row(rt, panel, "RowCurvedWorld", 7, box.textCurvedWorld), box.valueCurvedWorld), self,
         &MessageSetting::ButtonCurvedWorld);

    // One step below row 7 and 10 more: 220 - 480 - 10 = -270. The buttons then cover -299 to
    // -241, between the last strip, which ends at -227, and the panel's edge at -325. A ninth row
    // would need this line and the panel height changed.
    const float bottomY = kFirstRowY - kRowStep * 8 - 10;
    Button privacy = MakeButton(rt, panel, "ButtonPrivacyPolicy", {-104, bottomY}, {196, 58}, kNeutral, "", 20);
    box.textButtonPrivacyPolicy = privacy.label;
    Bind(*privacy.button, self, &MessageSetting::ButtonPrivacyPolicy);
    Button quit = MakeButton(rt, panel, "ButtonQuitGame", {104, bottomY}, {196, 58}, kStop, "", 20);
    box.textButtonQuitGame = quit.label;
    Bind(*quit.button, self, &MessageSetting::ButtonQuitGame);

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box};
}

}  // namespace content::flow
