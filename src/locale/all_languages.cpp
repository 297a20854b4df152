/*
 * Defines the tables that are indexed by language but are not translated texts: flags, fonts,
 * support flags, language names and short codes. It also builds the directory of the single-text
 * lists. All the tables share one language order and have 11 entries, so a language is added at
 * the same position in each of them and in every text list. The directory stores addresses and
 * does not copy the texts.
 */
#include "locale/all_languages.h"

// Built from the literal in the header, so title and composed texts have one source.
const std::string AllLanguages::gameName = kGameName;

// The part after "flag_" matches the code at the same position in listLangShort. The list is not
// const because start-up replaces the names.
std::vector<std::string> AllLanguages::listIconLang = {
    "flag_EN", "flag_RU", "flag_FR", "flag_DE", "flag_ES", "flag_PT",
    "flag_SA", "flag_JP", "flag_KR", "flag_CN", "flag_VN",
};

// The text engine picks each script's face by language; these name the weight only.
std::vector<std::string> AllLanguages::listFontLangA(11, "Title");
// Eleven equal entries, one per language, so a font is looked up with the language index just like
// a text.
std::vector<std::string> AllLanguages::listFontLangB(11, "Body");

// Indexed like the other tables; at present each language is marked as supported.
const std::vector<bool> AllLanguages::listSupport(11, true);

// Each name is written in its own language, so players can find theirs whatever language is
// active.
const std::vector<std::string> AllLanguages::listLanguage = {
    "English", "Русский", "Français", "Deutsche", "Español", "Português",
    "عربى", "日本語", "한국어", "中文", "Tiếng Việt",
};

// Stored in the profile; the position is the language index.
const std::vector<std::string> AllLanguages::listLangShort = {
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN",
};

// Pairs each list's name with its address. A new list has to be entered here by hand: leaving it
// out gives no compile error, and the whole-table checks would simply not see it. The nested
// lists, such as heroInfoHero, have another type and do not fit in here.
const std::vector<AllLanguages::NamedList>& AllLanguages::allSingleLists() {
// The # operator turns the member's name into a string literal, so name and address cannot drift
// apart: ZORVIK_TEXT(menuOn) becomes {"menuOn", &AllLanguages::menuOn}. The string_view stays
// valid because a literal lives as long as the program.
#define ZORVIK_TEXT(id) NamedList{#id, &AllLanguages::id}
    // Built at the first call and kept for the rest of the program. Taking a list's address does
    // not read it, so the result does not depend on which lists have been constructed by then.
    static const std::vector<NamedList> lists = {
        ZORVIK_TEXT(menuWaitMoment), ZORVIK_TEXT(menuTapToPlay), ZORVIK_TEXT(menuGetFree),
        ZORVIK_TEXT(menuOn), ZORVIK_TEXT(menuOff), ZORVIK_TEXT(menuLow), ZORVIK_TEXT(menuMedium),
        ZORVIK_TEXT(menuHigh), ZORVIK_TEXT(menuFriend), ZORVIK_TEXT(menuCountry), ZORVIK_TEXT(menuApply),
        ZORVIK_TEXT(menuCancel), ZORVIK_TEXT(menuUpVideo), ZORVIK_TEXT(menuMissions),
        ZORVIK_TEXT(menuChallenge), ZORVIK_TEXT(menuTitleMissions), ZORVIK_TEXT(menuTitleChallenge),
        ZORVIK_TEXT(menuNoMissions), ZORVIK_TEXT(menuNoChallenge), ZORVIK_TEXT(menuNoteMissions),
        ZORVIK_TEXT(menuNoteChallenge), ZORVIK_TEXT(menuTopRun), ZORVIK_TEXT(menuHero),
        ZORVIK_TEXT(menuShop), ZORVIK_TEXT(menuOnline), ZORVIK_TEXT(menuPlay),
        ZORVIK_TEXT(menuGetHoverboard), ZORVIK_TEXT(menuGetKeys), ZORVIK_TEXT(menuShare),
        ZORVIK_TEXT(menuButtonShare), ZORVIK_TEXT(menuNoteShare), ZORVIK_TEXT(menuInvite),
        ZORVIK_TEXT(menuButtonInvite), ZORVIK_TEXT(menuNoteInvite), ZORVIK_TEXT(menuFindOpponents),
        ZORVIK_TEXT(menuRate), ZORVIK_TEXT(menuButtonRate), ZORVIK_TEXT(menuNoteRate),
        ZORVIK_TEXT(menuNoteHoverboard), ZORVIK_TEXT(menuNoteKeys), ZORVIK_TEXT(menuPleaseWait),
        ZORVIK_TEXT(menuClickView), ZORVIK_TEXT(menuSetting), ZORVIK_TEXT(menuLanguage),
        ZORVIK_TEXT(menuBGMusic), ZORVIK_TEXT(menuActionSound), ZORVIK_TEXT(menuLevelEffect),
        ZORVIK_TEXT(menuSkyEffect), ZORVIK_TEXT(menuSensitivity), ZORVIK_TEXT(menuSpeedJump),
        ZORVIK_TEXT(menuCompititor), ZORVIK_TEXT(menuCurvedWorld), ZORVIK_TEXT(menuPrivacyPolicy),
        ZORVIK_TEXT(menuQuitGame), ZORVIK_TEXT(menuInforDetail), ZORVIK_TEXT(menuInforStart),
        ZORVIK_TEXT(menuInforEnd), ZORVIK_TEXT(menuMessageInvite), ZORVIK_TEXT(menuTitleInvite),

        ZORVIK_TEXT(playBonus), ZORVIK_TEXT(playRoad), ZORVIK_TEXT(playWinTop), ZORVIK_TEXT(playLoseTop),
        ZORVIK_TEXT(playWinDown), ZORVIK_TEXT(playLoseDown), ZORVIK_TEXT(playYouWin),
        ZORVIK_TEXT(playYouLose), ZORVIK_TEXT(playCoins), ZORVIK_TEXT(playWinXTimes),
        ZORVIK_TEXT(playBonusTitle), ZORVIK_TEXT(playBonusButton), ZORVIK_TEXT(playBonusContent),
        ZORVIK_TEXT(playHighScore), ZORVIK_TEXT(playSwipeLeft), ZORVIK_TEXT(playSwipeRight),
        ZORVIK_TEXT(playSwipeUp), ZORVIK_TEXT(playSwipeDown), ZORVIK_TEXT(playUseHoverboard),
        ZORVIK_TEXT(playUseHoverbike), ZORVIK_TEXT(playBeginMove), ZORVIK_TEXT(playSaveMe),
        ZORVIK_TEXT(playSetting), ZORVIK_TEXT(playGoHome), ZORVIK_TEXT(playStartIn),
        ZORVIK_TEXT(playKeyNeed),

        ZORVIK_TEXT(heroCharacters), ZORVIK_TEXT(heroHoverboard), ZORVIK_TEXT(heroNotEnough),
        ZORVIK_TEXT(heroSelected), ZORVIK_TEXT(heroUnlocked),

        ZORVIK_TEXT(topScore), ZORVIK_TEXT(topNoName), ZORVIK_TEXT(topDoubleCoin), ZORVIK_TEXT(topLoading),
        ZORVIK_TEXT(topTopFriend), ZORVIK_TEXT(topTopCountry), ZORVIK_TEXT(topTopWorld),
        ZORVIK_TEXT(topTopMultiplayer), ZORVIK_TEXT(topLoginFacebook), ZORVIK_TEXT(topNoteGetStart),
        ZORVIK_TEXT(topNoteGetEnd),

        ZORVIK_TEXT(shopButtonBuy), ZORVIK_TEXT(shopBuyItem), ZORVIK_TEXT(shopUpgrades),
        ZORVIK_TEXT(shopBuyCoin), ZORVIK_TEXT(shopBuyKey), ZORVIK_TEXT(shopSingleUse),
        ZORVIK_TEXT(shopTotal), ZORVIK_TEXT(shopUseRight), ZORVIK_TEXT(shopNotEnough),
        ZORVIK_TEXT(shopMaxLevel), ZORVIK_TEXT(shopMaxNumber), ZORVIK_TEXT(shopStartPurchase),
        ZORVIK_TEXT(shopEndCoinPurchase), ZORVIK_TEXT(shopEndKeysPurchase), ZORVIK_TEXT(shopHoverboard),
        ZORVIK_TEXT(shopChestBox), ZORVIK_TEXT(shopHeadStart), ZORVIK_TEXT(shopScoreBooster),
        ZORVIK_TEXT(shopJetpack), ZORVIK_TEXT(shopSneaker), ZORVIK_TEXT(shopCoinMagnet),
        ZORVIK_TEXT(shop2xMultiplier), ZORVIK_TEXT(shopHoverbike), ZORVIK_TEXT(shopDetailUpgrades),
        ZORVIK_TEXT(shopDetailHoverboard), ZORVIK_TEXT(shopDetailChestbox),
        ZORVIK_TEXT(shopDetailHeadstart), ZORVIK_TEXT(shopDetailScoreBooster),

        ZORVIK_TEXT(otherNewHighScore), ZORVIK_TEXT(otherTapContinue), ZORVIK_TEXT(otherTapOpen),

        ZORVIK_TEXT(notifiTitle), ZORVIK_TEXT(notifiContent),
    };
#undef ZORVIK_TEXT
    // The reference stays valid for callers because the vector is static.
    return lists;
}
