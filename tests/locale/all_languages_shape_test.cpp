/*
 * Checks the form of the translated texts, whatever their wording: which lists exist, in what
 * order, and that every one has a filled, well-formed UTF-8 text for each language. The position
 * in a list is the language, so all lists and the language tables must have kLanguages entries in
 * the same order. isValidUtf8 decodes the texts byte by byte for the tests that walk through all
 * languages. The race captions, kept outside AllLanguages, have to pass the same checks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "locale/all_languages.h"
#include "online/race_texts.h"
#include "text_tables.h"

namespace {

// True when s is well-formed UTF-8 (no stray continuation bytes, overlongs or surrogates).
bool isValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain char may be signed; a byte such as 0xC3 would then be negative, pass the test
        // below 0x80 and count as ASCII.
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        unsigned cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            // The lead byte tells how many bytes follow, and the mask keeps its payload bits: five
            // here, four and three in the next two branches.
            extra = 1, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07;
        } else {
            // Reached by a continuation byte with no lead (0x80 to 0xBF) and by 0xF8 and above,
            // which start no valid sequence.
            return false;
        }
        // i + extra is the index of the last byte needed, so this check has to come before the
        // loop reads s[i + k].
        if (i + extra >= s.size()) return false;  // truncated sequence
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            // Each following byte adds six bits. For "ç", bytes C3 A7: 3 shifted by six is 192,
            // plus 0x27 (39) gives 231, which is U+00E7.
            cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest code point that needs this many extra bytes; index 0 is never used, as
        // one-byte characters have already moved on. C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        const unsigned minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        // Steps over the lead byte and its continuation bytes to the next character.
        i += extra + 1;
    }
    return true;
}

}  // namespace

TEST(AllLanguagesShape, SingleListsAreExactlyTheTextIdsInScreenOrder) {
    // The order counts as well as the names, so a new text id must be entered at the same place as
    // in allSingleLists.
    const std::vector<std::string> expected = {
        "menuWaitMoment", "menuTapToPlay", "menuGetFree", "menuOn", "menuOff", "menuLow", "menuMedium",
        "menuHigh", "menuFriend", "menuCountry", "menuApply", "menuCancel", "menuUpVideo", "menuMissions",
        "menuChallenge", "menuTitleMissions", "menuTitleChallenge", "menuNoMissions", "menuNoChallenge",
        "menuNoteMissions", "menuNoteChallenge", "menuTopRun", "menuHero", "menuShop", "menuOnline", "menuPlay",
        "menuGetHoverboard", "menuGetKeys", "menuShare", "menuButtonShare", "menuNoteShare", "menuInvite",
        "menuButtonInvite", "menuNoteInvite", "menuFindOpponents", "menuRate", "menuButtonRate", "menuNoteRate",
        "menuNoteHoverboard", "menuNoteKeys", "menuPleaseWait", "menuClickView", "menuSetting", "menuLanguage",
        "menuBGMusic", "menuActionSound", "menuLevelEffect", "menuSkyEffect", "menuSensitivity", "menuSpeedJump",
        "menuCompititor", "menuCurvedWorld", "menuPrivacyPolicy", "menuQuitGame", "menuInforDetail",
        "menuInforStart", "menuInforEnd", "menuMessageInvite", "menuTitleInvite",
        "playBonus", "playRoad", "playWinTop", "playLoseTop", "playWinDown", "playLoseDown", "playYouWin",
        "playYouLose", "playCoins", "playWinXTimes", "playBonusTitle", "playBonusButton", "playBonusContent",
        "playHighScore", "playSwipeLeft", "playSwipeRight", "playSwipeUp", "playSwipeDown", "playUseHoverboard",
        "playUseHoverbike", "playBeginMove", "playSaveMe", "playSetting", "playGoHome", "playStartIn",
        "playKeyNeed",
        "heroCharacters", "heroHoverboard", "heroNotEnough", "heroSelected", "heroUnlocked",
        "topScore", "topNoName", "topDoubleCoin", "topLoading", "topTopFriend", "topTopCountry", "topTopWorld",
        "topTopMultiplayer", "topLoginFacebook", "topNoteGetStart", "topNoteGetEnd",
        "shopButtonBuy", "shopBuyItem", "shopUpgrades", "shopBuyCoin", "shopBuyKey", "shopSingleUse", "shopTotal",
        "shopUseRight", "shopNotEnough", "shopMaxLevel", "shopMaxNumber", "shopStartPurchase",
        "shopEndCoinPurchase", "shopEndKeysPurchase", "shopHoverboard", "shopChestBox", "shopHeadStart",
        "shopScoreBooster", "shopJetpack", "shopSneaker", "shopCoinMagnet", "shop2xMultiplier", "shopHoverbike",
        "shopDetailUpgrades", "shopDetailHoverboard", "shopDetailChestbox", "shopDetailHeadstart",
        "shopDetailScoreBooster",
        "otherNewHighScore", "otherTapContinue", "otherTapOpen",
        "notifiTitle", "notifiContent",
    };
    std::vector<std::string> names;
    std::set<const std::vector<std::string>*> distinct;
    for (const auto& [name, texts] : AllLanguages::allSingleLists()) {
        names.emplace_back(name);
        // The set holds addresses, not contents. Two ids given the same list by a copying slip
        // leave one entry for two names, while two lists with equal texts still count as two.
        distinct.insert(texts);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(distinct.size(), names.size()) << "two ids point at the same list";
}

TEST(AllLanguagesShape, EveryListHoldsElevenNonEmptyWellFormedTexts) {
    for (const auto& list : everyTextList()) {
        // Stops the test before a short list is indexed up to kLanguages below.
        ASSERT_EQ(list.texts->size(), kLanguages) << list.name;
        for (std::size_t lang = 0; lang < kLanguages; ++lang) {
            const std::string& text = (*list.texts)[lang];
            // Needed beside the UTF-8 check, because isValidUtf8 accepts an empty string. The
            // index in the message is the language, for example 7 for JP.
            EXPECT_FALSE(text.empty()) << list.name << " [" << lang << "]";
            EXPECT_TRUE(isValidUtf8(text)) << list.name << " [" << lang << "]";
        }
    }
}

// Only the outer sizes are checked here, one entry per hero, board, package or prize; the inner
// lists hold the languages.
TEST(AllLanguagesShape, NestedListsHoldOneInnerListPerItem) {
    EXPECT_EQ(AllLanguages::heroInfoHero.size(), 7u);
    EXPECT_EQ(AllLanguages::heroInfoHoverboard.size(), 10u);
    EXPECT_EQ(AllLanguages::shopPackage.size(), 3u);
    EXPECT_EQ(AllLanguages::otherNameItemBonus.size(), 5u);
    EXPECT_EQ(AllLanguages::otherInfoItemBonus.size(), 5u);
}

TEST(AllLanguagesShape, LanguageCodesAndNamesAreExact) {
    // This order gives every text list its meaning: index 0 is English, index 10 Vietnamese.
    // Moving a code means moving the texts in all lists.
    const std::vector<std::string> codes = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    const std::vector<std::string> names = {"English", "Русский", "Français", "Deutsche", "Español", "Português",
                                            "عربى", "日本語", "한국어", "中文", "Tiếng Việt"};
    EXPECT_EQ(AllLanguages::listLangShort, codes);
    EXPECT_EQ(AllLanguages::listLanguage, names);
    EXPECT_EQ(AllLanguages::listSupport, std::vector<bool>(kLanguages, true));
}

TEST(AllLanguagesShape, FontAndFlagListsHaveOneEntryPerLanguage) {
    EXPECT_EQ(AllLanguages::listFontLangA, std::vector<std::string>(kLanguages, "Title"));
    EXPECT_EQ(AllLanguages::listFontLangB, std::vector<std::string>(kLanguages, "Body"));
    ASSERT_EQ(AllLanguages::listIconLang.size(), kLanguages);
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
        // The icon name is built from the code at the same index, so JP needs "flag_JP".
        EXPECT_EQ(AllLanguages::listIconLang[lang], "flag_" + AllLanguages::listLangShort[lang]);
    }
}

// The race's own captions follow the same shape; its English messages are the game's exact texts.
TEST(AllLanguagesShape, RaceTextsHoldElevenTextsWithTheGamesOwnEnglish) {
    for (const race_texts::Texts* list : race_texts::All()) {
        // The race lists carry no id, so a failure names the list by its first text, the English
        // one.
        ASSERT_EQ(list->size(), kLanguages) << list->front();
        for (const std::string& text : *list) EXPECT_TRUE(!text.empty() && isValidUtf8(text)) << list->front();
    }
    // A different text from menuCompititor, whose English has a second line, "(Need to reset)".
    EXPECT_EQ(race_texts::kCompetitor[0], "COMPETITOR");
    EXPECT_EQ(race_texts::kNameTaken[0], "Room name already exists, please enter another name!");
    EXPECT_EQ(race_texts::kNoRoom[0], "No room is found at this time, please create a new room!");
    EXPECT_EQ(race_texts::kRaceStarted[0], "The race was started in this room, please choose another room!");
}
