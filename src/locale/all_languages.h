/*
 * Holds the game's texts as static tables, so a text is found by picking a list and indexing it
 * with the current language. The lists are const, apart from flags and fonts, which start-up
 * replaces. A change of language therefore alters no table: labels are written again, as
 * PageMainGame::ChangeAllLanguage does. Each list needs 11 entries in the shared order, since a
 * short one would be read past its end for the last languages. A new single text is declared here,
 * defined in a source file and entered in allSingleLists.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every text the game shows, one list per text with one entry per language, looked up as
// list[Modules::indexLanguage]. Language order: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN.
// The tables are built during static initialisation from literals only, so they never depend on
// statics of other translation units.
class AllLanguages {
public:
    // The class only groups static members, so no object of it can be made.
    AllLanguages() = delete;

    // Coins paid per invited friend, written into the invite note. Mirrors Modules::coinBonusInvite
    // (300); kept here as a compile-time constant so the table does not depend on another file's statics.
    static constexpr int kCoinBonusInvite = 300;

    // A std::string with a constructor to run, so static initialisers in other source files must
    // not read it; kGameName serves them.
    static const std::string gameName;

    // Filled with the scene's flag sprites and fonts at start-up; until then they hold the names the
    // resource holder looks up: "flag_<code>" sprites and the "Title" / "Body" font references.
    static std::vector<std::string> listIconLang;
    // Font for titles, buttons and other short labels.
    static std::vector<std::string> listFontLangA;
    // Font for longer texts, such as the bonus content and the note on free items.
    static std::vector<std::string> listFontLangB;

    // One flag per language, at the same index as the texts.
    static const std::vector<bool> listSupport;
    // Names as shown to the player; unlike the text lists it is read across all languages, not at
    // the current one.
    static const std::vector<std::string> listLanguage;
    // The order must stay as it is: a profile stores the code, and its position here gives the
    // language index. "ES" is at position 4, so it selects entry 4 of each list.
    static const std::vector<std::string> listLangShort;

    // Menu
    static const std::vector<std::string> menuWaitMoment;
    // Written again by ChangeAllLanguage, like the other button and title texts of the main page.
    static const std::vector<std::string> menuTapToPlay;
    // Shown in the body font, unlike most of the menu labels.
    static const std::vector<std::string> menuGetFree;
    static const std::vector<std::string> menuOn;
    static const std::vector<std::string> menuOff;
    static const std::vector<std::string> menuLow;
    static const std::vector<std::string> menuMedium;
    static const std::vector<std::string> menuHigh;
    static const std::vector<std::string> menuFriend;
    static const std::vector<std::string> menuCountry;
    // Goes with menuCancel: both are button labels in the title font.
    static const std::vector<std::string> menuApply;
    static const std::vector<std::string> menuCancel;
    static const std::vector<std::string> menuUpVideo;
    // Label of the menu button; the list menuTitleMissions is a separate text.
    static const std::vector<std::string> menuMissions;
    // Label of the menu button; the list menuTitleChallenge is a separate text.
    static const std::vector<std::string> menuChallenge;
    static const std::vector<std::string> menuTitleMissions;
    static const std::vector<std::string> menuTitleChallenge;
    static const std::vector<std::string> menuNoMissions;
    static const std::vector<std::string> menuNoChallenge;
    static const std::vector<std::string> menuNoteMissions;
    static const std::vector<std::string> menuNoteChallenge;
    static const std::vector<std::string> menuTopRun;
    static const std::vector<std::string> menuHero;
    static const std::vector<std::string> menuShop;
    static const std::vector<std::string> menuOnline;
    static const std::vector<std::string> menuPlay;
    static const std::vector<std::string> menuGetHoverboard;
    static const std::vector<std::string> menuGetKeys;
    // Label of the main page's share button; menuButtonShare is a separate list.
    static const std::vector<std::string> menuShare;
    static const std::vector<std::string> menuButtonShare;
    static const std::vector<std::string> menuNoteShare;
    // Label of the main page's invite button; menuButtonInvite is a separate list.
    static const std::vector<std::string> menuInvite;
    static const std::vector<std::string> menuButtonInvite;
    // Names the coin reward, which comes from kCoinBonusInvite. If Modules::coinBonusInvite
    // changes, the constant has to change with it, or the note promises a different amount.
    static const std::vector<std::string> menuNoteInvite;
    static const std::vector<std::string> menuFindOpponents;
    static const std::vector<std::string> menuRate;
    static const std::vector<std::string> menuButtonRate;
    static const std::vector<std::string> menuNoteRate;
    static const std::vector<std::string> menuNoteHoverboard;
    static const std::vector<std::string> menuNoteKeys;
    static const std::vector<std::string> menuPleaseWait;
    static const std::vector<std::string> menuClickView;
    static const std::vector<std::string> menuSetting;
    static const std::vector<std::string> menuLanguage;
    static const std::vector<std::string> menuBGMusic;
    static const std::vector<std::string> menuActionSound;
    static const std::vector<std::string> menuLevelEffect;
    static const std::vector<std::string> menuSkyEffect;
    static const std::vector<std::string> menuSensitivity;
    static const std::vector<std::string> menuSpeedJump;
    static const std::vector<std::string> menuCompititor;
    static const std::vector<std::string> menuCurvedWorld;
    static const std::vector<std::string> menuPrivacyPolicy;
    static const std::vector<std::string> menuQuitGame;
    static const std::vector<std::string> menuInforDetail;
    static const std::vector<std::string> menuInforStart;
    static const std::vector<std::string> menuInforEnd;
    // Body of the friend request that is sent directly when no invite coins are left.
    static const std::vector<std::string> menuMessageInvite;
    // Title of that same request.
    static const std::vector<std::string> menuTitleInvite;

    // Run
    static const std::vector<std::string> playBonus;
    static const std::vector<std::string> playRoad;
    static const std::vector<std::string> playWinTop;
    static const std::vector<std::string> playLoseTop;
    static const std::vector<std::string> playWinDown;
    static const std::vector<std::string> playLoseDown;
    static const std::vector<std::string> playYouWin;
    static const std::vector<std::string> playYouLose;
    static const std::vector<std::string> playCoins;
    static const std::vector<std::string> playWinXTimes;
    // Heading of the first-run bonus, in the title font like its button.
    static const std::vector<std::string> playBonusTitle;
    static const std::vector<std::string> playBonusButton;
    // Uses the body font, while the heading and the button around it use the title font.
    static const std::vector<std::string> playBonusContent;
    // Caption of the rival panel when there is neither a rival nor a picture of the player.
    static const std::vector<std::string> playHighScore;
    static const std::vector<std::string> playSwipeLeft;
    static const std::vector<std::string> playSwipeRight;
    static const std::vector<std::string> playSwipeUp;
    static const std::vector<std::string> playSwipeDown;
    static const std::vector<std::string> playUseHoverboard;
    static const std::vector<std::string> playUseHoverbike;
    static const std::vector<std::string> playBeginMove;
    static const std::vector<std::string> playSaveMe;
    static const std::vector<std::string> playSetting;
    static const std::vector<std::string> playGoHome;
    static const std::vector<std::string> playStartIn;
    // Followed by a space and the number of keys, so an entry should read well with the number
    // last and needs no trailing space.
    static const std::vector<std::string> playKeyNeed;

    // Heroes and boards
    static const std::vector<std::string> heroCharacters;
    static const std::vector<std::string> heroHoverboard;
    static const std::vector<std::string> heroNotEnough;
    static const std::vector<std::string> heroSelected;
    static const std::vector<std::string> heroUnlocked;

    // Rankings
    static const std::vector<std::string> topScore;
    static const std::vector<std::string> topNoName;
    static const std::vector<std::string> topDoubleCoin;
    static const std::vector<std::string> topLoading;
    static const std::vector<std::string> topTopFriend;
    static const std::vector<std::string> topTopCountry;
    static const std::vector<std::string> topTopWorld;
    static const std::vector<std::string> topTopMultiplayer;
    static const std::vector<std::string> topLoginFacebook;
    static const std::vector<std::string> topNoteGetStart;
    static const std::vector<std::string> topNoteGetEnd;

    // Shop
    static const std::vector<std::string> shopButtonBuy;
    static const std::vector<std::string> shopBuyItem;
    static const std::vector<std::string> shopUpgrades;
    static const std::vector<std::string> shopBuyCoin;
    static const std::vector<std::string> shopBuyKey;
    static const std::vector<std::string> shopSingleUse;
    static const std::vector<std::string> shopTotal;
    static const std::vector<std::string> shopUseRight;
    static const std::vector<std::string> shopNotEnough;
    static const std::vector<std::string> shopMaxLevel;
    static const std::vector<std::string> shopMaxNumber;
    static const std::vector<std::string> shopStartPurchase;
    static const std::vector<std::string> shopEndCoinPurchase;
    static const std::vector<std::string> shopEndKeysPurchase;
    static const std::vector<std::string> shopHoverboard;
    static const std::vector<std::string> shopChestBox;
    static const std::vector<std::string> shopHeadStart;
    static const std::vector<std::string> shopScoreBooster;
    static const std::vector<std::string> shopJetpack;
    static const std::vector<std::string> shopSneaker;
    static const std::vector<std::string> shopCoinMagnet;
    static const std::vector<std::string> shop2xMultiplier;
    static const std::vector<std::string> shopHoverbike;
    static const std::vector<std::string> shopDetailUpgrades;
    static const std::vector<std::string> shopDetailHoverboard;
    static const std::vector<std::string> shopDetailChestbox;
    static const std::vector<std::string> shopDetailHeadstart;
    static const std::vector<std::string> shopDetailScoreBooster;

    // Other
    static const std::vector<std::string> otherNewHighScore;
    static const std::vector<std::string> otherTapContinue;
    static const std::vector<std::string> otherTapOpen;

    // Notifications
    static const std::vector<std::string> notifiTitle;
    static const std::vector<std::string> notifiContent;

    // One inner list (11 languages) per hero, board, store package and mystery-box prize kind.
    static const std::vector<std::vector<std::string>> heroInfoHero;
    // The outer index picks the item and the inner one the language: heroInfoHoverboard[2][4] is
    // the third board in Spanish. The inner list is what a language lookup takes.
    static const std::vector<std::vector<std::string>> heroInfoHoverboard;
    static const std::vector<std::vector<std::string>> shopPackage;
    static const std::vector<std::vector<std::string>> otherNameItemBonus;
    // Nested like the others, so it is not covered by allSingleLists and its inner lengths need
    // their own check.
    static const std::vector<std::vector<std::string>> otherInfoItemBonus;

    // Every single-text list with its id, in declaration order, for whole-table checks.
    using NamedList = std::pair<std::string_view, const std::vector<std::string>*>;
    // The pairs point at the lists themselves. Read the texts through them only once static
    // initialisation is over, because a list in another source file may not be constructed before
    // that.
    static const std::vector<NamedList>& allSingleLists();

private:
    // The title as a literal, so texts composed in other translation units never read gameName
    // before it is constructed.
    static constexpr const char* kGameName = "Zorvik! ";
};
