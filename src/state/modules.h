/*
 * Declares the state that the whole game shares, together with the helpers and save routines that
 * work on it. At start-up LoadDataGame calls LoadDataSave, which fills the profile fields from the
 * store and replaces the initial values given here. After that, code reads and writes the fields
 * directly, and a change lasts beyond the process only once the matching Save routine has run.
 * Fields without such a routine, such as the counters of a run, live in memory alone.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "locale/all_languages.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "state/game_types.h"
#include "state/mission_lists.h"

namespace engine {
// Declarations are enough for the handles, shared pointers and signatures below. A source file
// that uses the members of these types has to include their own headers.
class UiText;
struct Sprite;
class AudioClip;
class AudioPlayer;
struct LocalDateTime;
struct SocialResult;
}

class ListResourcesGame;
class FacebookController;

using ObjectHandle = engine::Handle<engine::SceneObject>;
using TextHandle = engine::Handle<engine::UiText>;
using SpriteRef = std::shared_ptr<const engine::Sprite>;
using AudioClipRef = std::shared_ptr<const engine::AudioClip>;

// The one block of process-wide game state. Static members only; see each group's comment.
class Modules {
public:
    // No object of this class can be made. The inline statics give the program one copy of each
    // field, however many files include this header, and the values outlive a change of scene.
    Modules() = delete;

    // 1. Version
    static inline int versionCode = 2;

    // 2. Player totals
    static inline int totalKey = 10;
    // LoadDataSave has its own default texts for most profile fields. Changing an initial value
    // here therefore does not change what a new profile starts with; the text there has to change
    // too.
    static inline int totalCoin = 0;
    // Here the initial value does count: LoadDataSave passes the current total as the default, so
    // a profile without a stored score keeps this 100.
    static inline float totalScore = 100;
    static inline int totalSkis = 5;
    static inline int totalScoreBooster = 0;
    // A profile with no stored count gets 3 from LoadDataSave, not this 0.
    static inline int totalHeadStart = 0;
    static inline int totalMysteryBox = 0;
    static inline float totalScoreNow = 0;

    // 3. Heroes and boards
    static inline std::vector<ObjectHandle> listHeroUse;
    static inline std::vector<ObjectHandle> listSkisUse;
    // Codes are text, not numbers, so the leading zeros are part of them and "1" would not equal
    // "001".
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "001";
    // Holds the same code that codeHeroUse starts with, so the hero selected by default is also
    // unlocked. In the store the list is one joined text.
    static inline std::vector<std::string> listHeroUnlock{"001"};
    static inline std::vector<std::string> listSkisUnlock{"001"};
    static inline std::string codeSkisReward = "002";
    static inline std::string codeHeroReward = "002";
    static inline ObjectHandle mainCharacter;

    // 4. Speed
    static inline float speedGame = 0.78f;
    static inline float maxSpeedGame = 1.5f;
    static inline float moreSpeedAni = 0;
    static inline float maxSpeedAni = 1.75f;
    static inline float speedSlowCollider = 0;
    static inline float speedAddUseRocket = 2.0f;
    static inline float speedAddMoreUse = 1.0f;

    // 5. Counters of the current run
    static inline int timePlayer = 0;
    static inline int coinPlayer = 0;
    static inline float scorePlayer = 0;
    static inline int xPointPlayer = 1;
    static inline int numberXpoint = 1;
    static inline int timeSaveMe = 0;
    static inline bool showScorePlay = false;
    static inline bool autoTapPlay = false;
    static inline std::string nextPageOpenBox = "ShowAchievement";

    // 6. Power-ups
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useBonus = false;
    // The x and y of each pair are the two ends of a time range at level 0. GetTimeItemUse returns
    // them raised by the upgrade level and leaves these base values untouched.
    static inline engine::Vec2 timeUseSkis{10, 12};
    static inline engine::Vec2 timeUsePower{5, 10};
    static inline engine::Vec2 timeUseMagnet{5, 10};
    static inline engine::Vec2 timeUseRocket{5, 10};
    static inline engine::Vec2 timeUseXPoint{5, 10};
    static inline engine::Vec2 timeUseCable{5, 10};
    // The shop reaches these counters by row code through upgrade_levels::Level, which hands out
    // their addresses. A new power-up needs a counter here, a case there in both Level and Save,
    // and one in GetTimeItemUse.
    static inline int levelUpgradePower = 0;
    static inline int levelUpgradeMagnet = 0;
    static inline int levelUpgradeRocket = 0;
    static inline int levelUpgradeXPoint = 0;
    static inline int levelUpgradeCable = 0;
    static inline int levelUpgradeSkis = 0;
    // The level at which an upgrade row's bar is full: level 5 of 10 fills half of it.
    static inline int maxLevelItem = 10;
    // Added to both ends of a time range for each level. At level 10 that is 30 more, so a base
    // range of 5 to 10 becomes 35 to 40.
    static inline float timeAddPerLevel = 3.0f;
    static inline bool allowUseHoverbike = true;
    static inline int maxHoverboard = 9999;
    static inline int maxHeadstart = 10;
    static inline int maxScorebooster = 7;

    // 7. World distances and times
    static inline int distanceEnemy = 1;
    static inline int timeFarEnemy = 5;
    static inline float rangeReborn = 100;
    static inline float rangeRunObj = 100;
    static inline float rangeShowCoin = 50;
    static inline float rangeTakeOff = 30;
    static inline float rangeHireBack = 10;
    static inline float timeShowChest = 1.5f;

    // 8. Run flags
    static inline StatusGame statusGame = StatusGame::menu;
    static inline bool startBonusRoad = false;
    static inline bool runAffterDownBonus = false;
    static inline bool runGameOverEffect = false;
    static inline bool getPointFirst = false;

    // 9. Settings
    static inline int indexLanguage = 0;
    static inline int volumeBackground = 1;
    static inline int volumeAction = 1;
    static inline int reducedEffect = 0;
    static inline int skyEffect = 0;
    // LoadDataSave repeats this 60 as its default text, so keep the two equal.
    static inline int valueSensitivity = 60;
    static inline int countryEnemy = 1;
    static inline int curvedWorld = 1;
    static inline int clickRate = 0;
    // Kept as a plain number in the preference store by LoadDataGame, not by a Save routine here.
    // A stored 0 marks the first start, which sets the reward times; the count then stops rising
    // at 1000.
    static inline int totalUseGame = 0;
    // At 1, LoadDataSave tries the system language. Once that gives a supported language the value
    // becomes 0 and is saved, and later starts use the stored language instead.
    static inline int autoCheckLang = 1;

    // 10. Terrain resume
    static inline int indexTypeTerrain = 0;
    // UpdateIndexRunTerrain does not accept a negative index from the terrain source, so what it
    // stores here is zero or more.
    static inline int indexRunTerrain = 0;
    // Stored in the fixed form of ProfileCodec, so save and load must both go through its encode
    // and decode pair.
    static inline float pointRunTerrain = 0;
    // Kept when versionCode changes, while the other four resume values are deleted from the
    // store.
    static inline float pointHeroTerrain = 0;
    // The text is taken as it stands from the terrain source. It is empty when nothing is stored.
    static inline std::string listCodeTerrain;

    // 11. Social network
    static inline std::string fbID = "Null";
    // The word "Null" stands for no name yet. LoadDataSave replaces it with the placeholder name
    // of the chosen language, so code that runs later cannot rely on finding "Null" here.
    static inline std::string fbName = "Null";
    static inline std::string fbLinkAvatar = "Null";
    static inline SpriteRef fbMyAvatar;
    static inline SpriteRef fbEnemyAvatar;
    static inline std::vector<std::string> fbAvatarEnemy;
    static inline std::vector<std::string> fbNameEnemy;
    static inline std::vector<float> fbHighScore;
    // A text flag, not a bool; it is stored and loaded as the word itself.
    static inline std::string bonusFacebook = "No";
    static inline int coinBonusInvite = AllLanguages::kCoinBonusInvite;  // one figure for texts and payouts
    // Stored under "SaveCheckInviteFB". The first load on a new date sets it back to 5000,
    // whatever was left.
    static inline int coinMaxInvite = 5000;
    static inline std::string linkStoreGame = "?index=0";
    // The shared link: the local server's game page and icon (SetServerBase moves them along).
    static inline std::string linkIconGame = "http://127.0.0.1:8080/social/icon";
    static inline std::string linkChange = "http://127.0.0.1:8080/social/game";
    static inline std::string linkShortFB;

    // 12. Score server. The base address is a setting (SetServerBase); the paths are fixed.
    static inline std::string linkPost = "http://127.0.0.1:8080/PostScoreKV.php";
    // These starting addresses repeat the paths in SetServerBase, which overwrites every one of
    // them. A changed or added script path has to be entered in both places.
    static inline std::string linkGet = "http://127.0.0.1:8080/GetScoreKV.php";
    static inline std::string linkGetCountry = "http://127.0.0.1:8080/GetScoreCountryKV.php";
    static inline std::string linkGetDataMultiplayer = "http://127.0.0.1:8080/GetDataMultiplayerKV.php";
    static inline std::string linkGetMissions = "http://127.0.0.1:8080/GetMissions.php";
    static inline std::string linkGetChallenge = "http://127.0.0.1:8080/GetChallenge.php";
    // The player's own place on the country and race boards, below their top rows.
    static inline std::string linkGetRank = "http://127.0.0.1:8080/GetRankKV.php";
    static inline std::string linkGetRankMultiplayer = "http://127.0.0.1:8080/GetRankMultiplayerKV.php";
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10;
    static void SetServerBase(const std::string& baseAddress);

    // 13. Shop and rewards
    static inline std::vector<std::string> listProductID{"ProductCoinA", "ProductKeyA"};
    static inline std::string itemBonusViewAds = "Skis";
    static inline engine::Vec2 numberSkisBonus{1, 3};
    static inline engine::Vec2 numberKeyBonus{1, 2};

    // 14. Missions and challenges
    static inline std::vector<ListMissionsClass> listMissions;
    static inline std::vector<ListChallengeClass> listChallenge;
    // LoadDataSave sets this and newChallenge together from one stored date: true when the date
    // differs from today's, false when it is the same.
    static inline bool newMissions = false;
    static inline bool newChallenge = false;
    // The texts ending in Use and Old are part of the profile, each with its own Save routine.
    // Those ending in New have none and are lost when the process ends.
    static inline std::string dataMissionsUse;
    static inline std::string dataChallengeUse;
    static inline std::string dataMissionsNew;
    static inline std::string dataChallengeNew;
    static inline std::string dataMissionsOld;
    static inline std::string dataChallengeOld;
    static inline int indexItemMissions = 0;
    static inline int totalItemMissions = 0;
    static inline int runItemMissions = 0;
    static inline int indexBonusMissions = 0;
    static inline int totalBonusMissions = 0;
    static inline int indexBonusChallenge = 0;
    static inline int totalBonusChallenge = 0;
    static inline std::vector<std::string> listTextRequire;
    static inline std::vector<std::string> listTextColect;
    static inline bool autoGetMissions = true;
    static inline bool autoGetChallenge = true;

    // 15. First-run guide
    static inline std::string gameGuide = "YES";
    // Not stored: of the guide, only gameGuide is kept in the profile, so the step starts from 0
    // in each process.
    static inline int stepGuide = 0;

    // 16. Online race
    static inline std::string namePlayOnline;
    // LoadDataSave strips spaces from the stored name. If nothing remains it makes one up from
    // "Room" and a random number, so the name is not empty after loading.
    static inline std::string nameRoomOnline;
    static inline std::vector<std::string> listNamePlayer;
    static inline bool startViewOnline = false;
    static inline ObjectHandle networkManager;
    static inline int winNow = 0;
    static inline int loseNow = 0;
    static inline int failNow = 0;
    // Names the race counts above for the score server, so a post sent again after a lost reply is
    // counted once; renewed when a post carrying them is accepted. Empty until the first post.
    static inline std::string postBatch;
    // Stored with bonusWin and totalWin as one record, so SaveBonusWinFirst writes all three even
    // if one has changed.
    static inline int bonusFirst = 0;
    static inline int bonusWin = 0;
    static inline int totalWin = 0;
    static inline int oldTypeMessage = 2;

    // 17. Coin sound
    static inline float maxPitchCoin = 0.95f;
    static inline float minPitchCoin = 0.75f;
    // Starts at the upper limit, maxPitchCoin, so a change to that limit should be made here as
    // well.
    static inline float pitchCoin = 0.95f;
    static inline float numChangePith = 0.04f;
    static inline float oldTime = 0;
    static inline float oldTimePlayCoin = 0;

    // 18. Screen and look
    static inline engine::Vec2 KTCScenes{480, 800};
    // The f makes these float divisions, giving about 0.92; whole-number division would give 0.
    static inline engine::Color colorListLine{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};

    // 19. Scene handles set by the main page
    static inline ObjectHandle containMainGame, containHeroConstruct, containAchievement, containShopItem,
        containHighScore, containOpenBox;
    // Handles rather than plain pointers: take the object with get() and test it for null before
    // use, as the shop rows do with theirs.
    static inline TextHandle textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    static inline ObjectHandle containMesItems, containButtonBuy, containEffectAddPoint;
    static inline ObjectHandle panelShowEatItemsLeft, panelShowEatItemsRight, panelEffectAddPoint, panelHighScoreNow,
        panelViewEnemy, panelGameGuide, panelMissions, panelChallenge, panelBonus, panelCrackGlass,
        panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose, parentResultOnline, panelFakeCity;
    static inline ObjectHandle mesSaveMeBox, mesNotEnoughKey, bonusFirstBox, resultOnlineBox;
    static inline ObjectHandle parSpeedFly, parReborn, parSkisCollider;
    static inline ObjectHandle itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    static inline engine::Handle<FacebookController> facebookController;
    // LoadDataGame sets this after LoadDataSave has returned, so the profile load must not depend
    // on it.
    static inline engine::Handle<ListResourcesGame> listResources;
    static inline ObjectHandle poolTerrains, poolOthers;
    static inline TextHandle textDebug;

    // 20. Resources filled at start-up from the resource holder
    static inline std::vector<SpriteRef> listIconItem, listIconBonus;
    static inline SpriteRef iconHeadStart, iconScoreBooster, iconAvatarNull;
    static inline std::vector<engine::Handle<engine::AudioPlayer>> audioSource;
    // Shared ownership: a clip assigned here stays in memory until the field is replaced, even if
    // the scene that supplied it has gone.
    static inline AudioClipRef audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox,
        audioSwipeMove, audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise,
        audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass, audioParReborn,
        audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart, audioPoNear, audioPoFar;

    // Shared helpers.
    static int IntParseFast(const std::string& value);
    // The result is a count of fixed steps, not a time. It has to be worked out again if the step
    // length changes.
    static int SecondsToTimePerFrame(int seconds);
    static engine::Vec2 GetTimeItemUse(TypeItems codeItem);
    // Opens (or restarts) the timer panel of a power-up; defined in character/panel_show_use_item.cpp.
    static void SetPanelShowItem(TypeItems codeItem, const SpriteRef& icon);
    static engine::SceneObject* GetChildGameObject(engine::SceneObject* obj, const std::string& name);
    static void SetLayer(engine::SceneObject* parent, const std::string& layerName, bool includeChildren);
    static void RemoveModelUseItem(engine::SceneObject* tran, const std::string& nameItem);
    // Returns the object it has hidden, so the caller can show it again without another search, or
    // null if the name was not found.
    static engine::SceneObject* HideModelUseItem(engine::SceneObject* tran, const std::string& nameItem);
    // Gives null and creates nothing when an object is missing, when itemAdd has no ItemAddHero
    // component, when no record fits codeBody, or when the bone is not in the tree.
    static engine::SceneObject* SetModelUseItem(engine::SceneObject* tran, const std::string& codeBody,
                                                engine::SceneObject* itemAdd, const std::string& nameItem,
                                                bool autoScale);

    // Profile load and save.
    static void LoadDataSave();
    // The Save routines take no value: each writes what its field holds at that moment, so set the
    // field first.
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    // Writes the language, both volumes and the other options in one call. The rating and the
    // automatic language flag have routines of their own.
    static void SaveSettingValue();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    static void SaveBonusWinFirst();
    static void UpdateIndexRunTerrain();
    // The argument is the front part of six keys: "GetKey" gives "GetKeyYear", "GetKeyMonth" and
    // so on down to the second.
    static void SaveNewDateTime(const std::string& firstSave);
    // A prefix that was never saved gives the present time, so the time elapsed since then comes
    // out as zero.
    static engine::LocalDateTime LoadOldDateTime(const std::string& firstSave);

    // Run lifecycle (src/flow/modules_run.cpp, modules_banners.cpp).
    static void ResetGame();
    static bool HandleReborn();
    static void RebornGame();
    static void HandleGameOver();
    static void ShowBonusFirst();
    static void ShowMessageBonusRoad(int typeMessage);
    static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus);

    // Missions and challenges (src/flow/modules_missions.cpp).
    static void ResetMissions();
    static void ResetChallenge();
    static void UpdateValueMissions();
    static void UpdateValueChallenge();
    static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                       engine::Vec3 pointShow);

    // Main page (src/flow/modules_main_page.cpp).
    static void UpdateValueSensitivity();
    static void SetAllowHoverbike(bool valueSet);
    static void ShowPanelEffectAddPoint(int pointAdd, engine::Vec3 location, engine::SceneObject* parent,
                                        float timeDestroy);
    // Social network (src/online/modules_social.cpp).
    static void ClickShareFB();
    static void RewardShareFB(const engine::SocialResult& result);
    static bool CheckReceivedFB();

    // Pays the pending rewarded video of kind "Skis" or "Key" (src/monetisation/modules_reward.cpp).
    static void RewardKeysSkis();
    // Effect and music players (src/flow/modules_audio.cpp).
    static void PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin);
    static void PlayAudioClipLoop(const AudioClipRef& audio, engine::SceneObject* tran);
    // Share-video button: usable while the gameplay recorder has a recording (src/flow/modules_share_video.cpp).
    static void SetStatusButShareVideo(engine::SceneObject* objButton);
};
