#pragma once
#include "platform/core/runtime.h"

namespace engine {
class UiButton;
class UiText;
}
class MessageSaveMe;
class MessageBuyKeys;
class MessageBonusFirst;
class MessageGame;
class MessageTimeCount;
class MissionsController;
class ChallengeController;
class MessageSetting;
class MessageListLanguage;
class CallNotifications;

// The authored boxes and banners of a run and of the daily goals, for the scene assembly. Each builder
// puts its object under `canvas` (a UI object spanning the 480 × 800 canvas), wires its component and
// buttons, and leaves the box hidden. The scene assembly publishes the roots into the main page's fields
// and binds what belongs to other components (noted per field).
namespace content::flow {

struct SaveMeBox {
    engine::SceneObject* root;          // mesSaveMeBox
    MessageSaveMe* box;
    engine::SceneObject* butShareVideo;  // bind its click to the main page's video upload
};
SaveMeBox BuildSaveMeBox(engine::Runtime& rt, engine::SceneObject& canvas);

struct BuyKeysBox {
    engine::SceneObject* root;  // mesNotEnoughKey
    MessageBuyKeys* box;
    engine::UiText* textNeedKeys;      // main page field
    engine::UiText* textTotalKeySave;  // main page field
    engine::UiText* textButApply;      // main page field (localised by its language pass)
    engine::UiText* textButCancel;     // main page field
    engine::SceneObject* storeButtons;  // holder for the store's key-pack buttons
};
BuyKeysBox BuildBuyKeysBox(engine::Runtime& rt, engine::SceneObject& canvas);

struct BonusFirstBox {
    engine::SceneObject* root;  // bonusFirstBox
    MessageBonusFirst* box;
    engine::UiText* textTitleBonusFirst;    // main page fields
    engine::UiText* textContentBonusFirst;
    engine::UiText* textButtonBonusFirst;
};
BonusFirstBox BuildBonusFirstBox(engine::Runtime& rt, engine::SceneObject& canvas);

struct PauseBox {
    engine::SceneObject* root;       // mesGame
    MessageGame* box;
    engine::SceneObject* countTime;  // mesCountTime
    MessageTimeCount* count;
    engine::UiButton* buttonSetting;     // bind to the main page's ButtonSettingClick
    engine::SceneObject* butShareVideo;  // bind to the main page's video upload
};
PauseBox BuildPauseBox(engine::Runtime& rt, engine::SceneObject& canvas);

// The settings box; the scene assembly sets its language list and curved-world object.
struct SettingsBox {
    engine::SceneObject* root;  // mesSetting
    MessageSetting* box;
};
SettingsBox BuildSettingsBox(engine::Runtime& rt, engine::SceneObject& canvas);

// The language list; the scene assembly sets the settings box and the pause box it relabels.
struct LanguageBox {
    engine::SceneObject* root;  // listLanguageBox
    MessageListLanguage* box;
};
LanguageBox BuildLanguageBox(engine::Runtime& rt, engine::SceneObject& canvas);

// The start-up reminder with its week and the notice that shows a reminder missed while the game was
// closed, under `canvas`.
CallNotifications& BuildReminder(engine::Runtime& rt, engine::SceneObject& canvas);

// The missions and challenge boxes; their controllers are added to `host` (the main page's object).
struct MissionsBox {
    engine::SceneObject* root;  // missionsBox
    MissionsController* controller;
};
MissionsBox BuildMissionsBox(engine::Runtime& rt, engine::SceneObject& canvas, engine::SceneObject& host);

struct ChallengeBox {
    engine::SceneObject* root;  // challengeBox
    ChallengeController* controller;
};
ChallengeBox BuildChallengeBox(engine::Runtime& rt, engine::SceneObject& canvas, engine::SceneObject& host);

// The in-run banners, under the play HUD: mission and challenge progress, the reward banner, the
// bonus-road banner and the race win/lose banner. All start hidden.
struct RunBanners {
    engine::SceneObject* panelMissions;
    engine::SceneObject* panelChallenge;
    engine::SceneObject* panelBonus;
    engine::SceneObject* panelTextEffectBonus;
    engine::SceneObject* panelTextEffectWinLose;
};
RunBanners BuildRunBanners(engine::Runtime& rt, engine::SceneObject& hud);

}  // namespace content::flow
