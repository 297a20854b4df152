/*
 * Pins the English texts of AllLanguages to their exact wording, with English at index 0 of each
 * list. Single lists are checked through a table of rows that pairs each list with its expected
 * text, and a count check ties the table to AllLanguages::allSingleLists. Nested lists, which hold
 * one inner list per item, are first reduced to their English entries by englishOf and then
 * compared as a whole, so order and number of items count too. A change to an English text
 * therefore needs the same change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale/all_languages.h"

namespace {

// One expected English text and the list it belongs to. The rows are filled by position, so the
// order of the fields is the order of the values in each row.
struct EnglishRow {
    // Used only to name the row in a failure message. It is not compared with the ids in
    // AllLanguages, so it has to be kept equal to the list's name by hand.
    const char* id;
    // A reference, so the row reads the list itself and copies none of its texts. It must be bound
    // to an object that outlives the table, as the static lists of AllLanguages do; a temporary
    // vector would be gone before the rows are read.
    const std::vector<std::string>& texts;
    // Long texts are written as adjacent literals that the compiler joins without adding anything.
    // A space at the break must stand inside one of the pieces, as in "The more friends you "
    // followed by "invite".
    std::string english;
};

using L = AllLanguages;

// The table is built on the first call, from inside a running test, and the same object is
// returned from then on. By that time the static lists it refers to have been initialized,
// whatever the order in which the source files set up their globals.
const std::vector<EnglishRow>& englishRows() {
    // The order of the rows does not matter to the checks, but each single list needs exactly one
    // row. Color tags, line breaks, spelling and spaces are part of the expected text:
    // menuInforDetail has two spaces after "Zorvik!", and notifiTitle ends with one. playKeyNeed
    // stops at the colon, since the space and the number are added when the caption is shown, as
    // in "NEED KEYS: 1".
    static const std::vector<EnglishRow> rows = {
        {"menuWaitMoment", L::menuWaitMoment, "Loading..."},
        {"menuTapToPlay", L::menuTapToPlay, "Tap to play"},
        {"menuApply", L::menuApply, "Apply"},
        {"menuCancel", L::menuCancel, "Cancel"},
        {"menuNoteShare", L::menuNoteShare,
         "Share this game with your friends on the local network to unlock <color=green>Stela</color> for free."},
        {"menuNoteInvite", L::menuNoteInvite,
         "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends you "
         "invite, the more coins you will get."},
        {"menuCompititor", L::menuCompititor, "COMPETITOR\n(Need to reset)"},
        {"menuInforDetail", L::menuInforDetail, "Zorvik!  is a fun, addicting, endless running game."},
        {"menuInforStart", L::menuInforStart, "I scored"},
        {"menuInforEnd", L::menuInforEnd, "points, in Zorvik! , what about you?"},
        {"menuMessageInvite", L::menuMessageInvite, "Come play this great game!"},
        {"playWinXTimes", L::playWinXTimes, "WIN ? TIMES"},
        {"playBonusContent", L::playBonusContent,
         "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first "
         "time play."},
        {"playSwipeLeft", L::playSwipeLeft, "Swipe left"},
        {"playSwipeRight", L::playSwipeRight, "Swipe right"},
        {"playSwipeUp", L::playSwipeUp, "Swipe up"},
        {"playSwipeDown", L::playSwipeDown, "Swipe down"},
        {"playUseHoverboard", L::playUseHoverboard, "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
        {"playUseHoverbike", L::playUseHoverbike, "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon"},
        {"playBeginMove", L::playBeginMove, "Gorgeous moves!\n<color=lime>Let's GO!</color>"},
        {"playSaveMe", L::playSaveMe, "Save me!"},
        {"playStartIn", L::playStartIn, "Resume in"},
        {"playKeyNeed", L::playKeyNeed, "NEED KEYS:"},
        {"playCoins", L::playCoins, "coins"},
        {"playHighScore", L::playHighScore, "HIGH SCORE"},
        {"topNoName", L::topNoName, "No name"},
        {"topNoteGetStart", L::topNoteGetStart, "GET"},
        {"topNoteGetEnd", L::topNoteGetEnd, "COINS IMMEDIATELY"},
        {"shopTotal", L::shopTotal, "Total:"},
        {"shopStartPurchase", L::shopStartPurchase, "You will have"},
        {"shopEndCoinPurchase", L::shopEndCoinPurchase, "coins right after the purchase."},
        {"shopEndKeysPurchase", L::shopEndKeysPurchase, "keys right after the purchase."},
        {"notifiTitle", L::notifiTitle, "Zorvik! "},
        {"notifiContent", L::notifiContent, "Little baby is waiting for your help to escape from police man!"},

        {"menuGetFree", L::menuGetFree, "Get free Keys, Hoverboard"},
        {"menuOn", L::menuOn, "On"},
        {"menuOff", L::menuOff, "Off"},
        {"menuLow", L::menuLow, "Low"},
        {"menuMedium", L::menuMedium, "Medium"},
        {"menuHigh", L::menuHigh, "High"},
        {"menuFriend", L::menuFriend, "Friend"},
        {"menuCountry", L::menuCountry, "Country"},
        {"menuUpVideo", L::menuUpVideo, "SHARE VIDEO"},
        {"menuMissions", L::menuMissions, "MISSIONS"},
        {"menuChallenge", L::menuChallenge, "CHALLENGE"},
        {"menuTitleMissions", L::menuTitleMissions, "Collect items"},
        {"menuTitleChallenge", L::menuTitleChallenge, "Collect letters"},
        {"menuNoMissions", L::menuNoMissions, "No missions"},
        {"menuNoChallenge", L::menuNoChallenge, "No challenge"},
        {"menuNoteMissions", L::menuNoteMissions,
         "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
         "number, you will be rewarded with the gift as shown above."},
        {"menuNoteChallenge", L::menuNoteChallenge,
         "While running, you will see the alphabet shown on the road. Pick them up, if you collect the full "
         "letters in the word above, you will be rewarded with a random gift."},
        {"menuTopRun", L::menuTopRun, "TOP RUN"},
        {"menuHero", L::menuHero, "HERO"},
        {"menuShop", L::menuShop, "SHOP"},
        {"menuOnline", L::menuOnline, "ONLINE"},
        {"menuPlay", L::menuPlay, "PLAY"},
        {"menuGetHoverboard", L::menuGetHoverboard, "GET HOVERBOARD"},
        {"menuGetKeys", L::menuGetKeys, "GET KEYS"},
        {"menuShare", L::menuShare, "SHARE"},
        {"menuButtonShare", L::menuButtonShare, "SHARE NOW"},
        {"menuInvite", L::menuInvite, "INVITE"},
        {"menuButtonInvite", L::menuButtonInvite, "INVITE NOW"},
        {"menuFindOpponents", L::menuFindOpponents, "FIND OPPONENTS"},
        {"menuRate", L::menuRate, "REVIEW"},
        {"menuButtonRate", L::menuButtonRate, "RATE"},
        {"menuNoteRate", L::menuNoteRate, "<color=green>Rate</color> and review."},
        {"menuNoteHoverboard", L::menuNoteHoverboard,
         "Click the button below to get free <color=green>HOVERBOARD</color>."},
        {"menuNoteKeys", L::menuNoteKeys, "Click the button below to get free <color=orange>KEYS</color>."},
        {"menuPleaseWait", L::menuPleaseWait, "Please wait!"},
        {"menuClickView", L::menuClickView, "Click view"},
        {"menuSetting", L::menuSetting, "SETTINGS"},
        {"menuLanguage", L::menuLanguage, "LANGUAGE"},
        {"menuBGMusic", L::menuBGMusic, "BACKGROUND MUSIC"},
        {"menuActionSound", L::menuActionSound, "GAME SOUNDS"},
        {"menuLevelEffect", L::menuLevelEffect, "LEVEL OF EFFECTS"},
        {"menuSkyEffect", L::menuSkyEffect, "SKY EFFECTS"},
        {"menuSensitivity", L::menuSensitivity, "SENSITIVITY"},
        {"menuSpeedJump", L::menuSpeedJump, "JUMP UP SPEED"},
        {"menuCurvedWorld", L::menuCurvedWorld, "CURVED WORLD"},
        {"menuPrivacyPolicy", L::menuPrivacyPolicy, "PRIVACY POLICY"},
        {"menuQuitGame", L::menuQuitGame, "QUIT GAME"},
        {"menuTitleInvite", L::menuTitleInvite, "INVITE FRIENDS"},
        {"playBonus", L::playBonus, "BONUS"},
        {"playRoad", L::playRoad, "ROAD"},
        {"playWinTop", L::playWinTop, "YOU"},
        {"playLoseTop", L::playLoseTop, "YOU"},
        {"playWinDown", L::playWinDown, "WIN"},
        {"playLoseDown", L::playLoseDown, "LOSE"},
        {"playYouWin", L::playYouWin, "YOU WIN"},
        {"playYouLose", L::playYouLose, "YOU LOSE"},
        {"playBonusTitle", L::playBonusTitle, "BONUS"},
        {"playBonusButton", L::playBonusButton, "OKAY"},
        {"playSetting", L::playSetting, "SETTINGS"},
        {"playGoHome", L::playGoHome, "HOME"},
        {"heroCharacters", L::heroCharacters, "CHARACTERS"},
        {"heroHoverboard", L::heroHoverboard, "HOVERBOARD"},
        {"heroNotEnough", L::heroNotEnough, "NOT ENOUGH"},
        {"heroSelected", L::heroSelected, "SELECTED"},
        {"heroUnlocked", L::heroUnlocked, "UNLOCKED"},
        {"topScore", L::topScore, "SCORE"},
        {"topDoubleCoin", L::topDoubleCoin, "Double coins"},
        {"topLoading", L::topLoading, "Loading"},
        {"topTopFriend", L::topTopFriend, "TOP FRIEND"},
        {"topTopCountry", L::topTopCountry, "TOP COUNTRY"},
        {"topTopWorld", L::topTopWorld, "TOP WORLD"},
        {"topTopMultiplayer", L::topTopMultiplayer, "MULTIPLAYER"},
        {"topLoginFacebook", L::topLoginFacebook, "LOCAL NETWORK LOG IN"},
        {"shopButtonBuy", L::shopButtonBuy, "BUY"},
        {"shopBuyItem", L::shopBuyItem, "BUY ITEMS"},
        {"shopUpgrades", L::shopUpgrades, "UPGRADES"},
        {"shopBuyCoin", L::shopBuyCoin, "BUY COINS"},
        {"shopBuyKey", L::shopBuyKey, "BUY KEYS"},
        {"shopSingleUse", L::shopSingleUse, "SINGLE USE"},
        {"shopUseRight", L::shopUseRight, "Use right after purchase"},
        {"shopNotEnough", L::shopNotEnough, "Not enough coin"},
        {"shopMaxLevel", L::shopMaxLevel, "Maximum level"},
        {"shopMaxNumber", L::shopMaxNumber, "Maximum number"},
        {"shopHoverboard", L::shopHoverboard, "HOVERBOARD"},
        {"shopChestBox", L::shopChestBox, "CHEST BOX"},
        {"shopHeadStart", L::shopHeadStart, "HEADSTART"},
        {"shopScoreBooster", L::shopScoreBooster, "SCOREBOOSTER"},
        {"shopJetpack", L::shopJetpack, "JETPACK"},
        {"shopSneaker", L::shopSneaker, "SUPER SNEAKER"},
        {"shopCoinMagnet", L::shopCoinMagnet, "COIN MAGNET"},
        {"shop2xMultiplier", L::shop2xMultiplier, "2X MULTIPLIER"},
        {"shopHoverbike", L::shopHoverbike, "HOVERBIKE"},
        {"shopDetailUpgrades", L::shopDetailUpgrades, "Increase time to use"},
        {"shopDetailHoverboard", L::shopDetailHoverboard,
         "If you hit an object while riding a hoverboard, your run won't end."},
        {"shopDetailChestbox", L::shopDetailChestbox,
         "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards and more."},
        {"shopDetailHeadstart", L::shopDetailHeadstart, "Lets you use HOVERBIKE at any time."},
        {"shopDetailScoreBooster", L::shopDetailScoreBooster, "Boost your score while running."},
        {"otherNewHighScore", L::otherNewHighScore, "NEW HIGH SCORE"},
        {"otherTapContinue", L::otherTapContinue, "Tap to continue"},
        {"otherTapOpen", L::otherTapOpen, "Tap to open!"},
    };
    return rows;
}

// Takes the first text of every inner list and keeps the order of the items: {{"a", "b"}, {"c",
// "d"}} gives {"a", "c"}. An empty outer list gives an empty result, which then fails the
// comparison in the calling test.
std::vector<std::string> englishOf(const std::vector<std::vector<std::string>>& nested) {
    std::vector<std::string> english;
    // at() throws on an empty inner list, so an item without texts makes the test fail, where [0]
    // would be undefined behaviour. The other languages are not looked at here.
    for (const auto& inner : nested) english.push_back(inner.at(0));
    return english;
}

}  // namespace

// The space at the end belongs to the name, so a trimmed "Zorvik!" fails. notifiTitle holds the
// same text in its own list and is checked by its row, so a new game name has to be entered in
// both places, and in the longer texts that spell it out.
TEST(AllLanguagesEnglish, GameNameIsTheTitleWithBangAndSpace) {
    EXPECT_EQ(AllLanguages::gameName, "Zorvik! ");
}

TEST(AllLanguagesEnglish, EveryGivenRowIsExact) {
    for (const auto& row : englishRows()) {
        // Must come before the access to texts[0], which is undefined for an empty vector. ASSERT
        // leaves the whole test, so the rows after an empty list are not compared in that run.
        ASSERT_FALSE(row.texts.empty()) << row.id;
        // EXPECT goes on after a mismatch, so one run reports every wrong text together with its
        // id.
        EXPECT_EQ(row.texts[0], row.english) << row.id;
    }
    // Every single list has its English row checked above.
    EXPECT_EQ(englishRows().size(), AllLanguages::allSingleLists().size());
}

// Whole vectors are compared, so a swapped, added or dropped item fails just like a changed word.
TEST(AllLanguagesEnglish, PackagesAndPrizeKindsAreExact) {
    // The packages run from small to lavish, and this order is part of what is checked.
    EXPECT_EQ(englishOf(AllLanguages::shopPackage),
              (std::vector<std::string>{"SMALL PACKAGE", "BIG PACKAGE", "LAVISH PACKAGE"}));
    // Names and descriptions are two separate lists joined by position: index 1 is "KEY PACKAGE"
    // here and "Helps you revive when you crash." in otherInfoItemBonus. A new prize kind must go
    // into both at the same index.
    EXPECT_EQ(englishOf(AllLanguages::otherNameItemBonus),
              (std::vector<std::string>{"COIN PACKAGE", "KEY PACKAGE", "HOVERBOARD", "HEADSTART", "SCOREBOOSTER"}));
    // These texts stand apart from the shop's. The headstart line reads the same as
    // shopDetailHeadstart, but the booster line ends in "on the go." where shopDetailScoreBooster
    // says "while running.", so one cannot replace the other.
    EXPECT_EQ(englishOf(AllLanguages::otherInfoItemBonus),
              (std::vector<std::string>{"You can use it to shop for items and upgrades.",
                                        "Helps you revive when you crash.",
                                        "Double-click to use when you are running.",
                                        "Lets you use HOVERBIKE at any time.", "Boost your score on the go."}));
}

// Each card is one string whose lines are split by \n, and the number of lines differs: the first
// four cards have seven, the last three have five, with no separate lines for sex and age. Code
// that reads a card cannot count on a fixed line for height or weight.
TEST(AllLanguagesEnglish, HeroCardsAreExact) {
    // The third card is written as two literals with no comma between them, which makes them one
    // string. A comma lost between two cards would join these in the same way, and the comparison
    // would see six cards instead of seven.
    EXPECT_EQ(englishOf(AllLanguages::heroInfoHero),
              (std::vector<std::string>{
                  "Name: Max\nMale\nEuropian\n14 years old\nHeight: 145 cm\nWeight: 45 kg\nHobbies: Parkour",
                  "Name: Stella\nFemale\nHispanic\n13 years old\nHeight: 140 cm\nWeight: 40 kg\nHobbies: Dancing",
                  "Name: Tadita\nFemale\nNative American\n13 years old\nHeight: 148 cm\nWeight: 43 kg\n"
                  "Hobbies: Running",
                  "Name: Akio\nMale\nJapanese\n14 years old\nHeight: 138 cm\nWeight: 38 kg\nHobbies: Martial Arts",
                  "Name: Runubis\nOrigin Egypt\nHeight: 150 cm\nWeight: 48 kg\nHobbies: Mystical Adventures",
                  "Name: Rock Star\nAmerican\nHeight: 140 cm\nWeight: 40 kg\nHobbies: Rock music",
                  "Name: Kiki\nAmerican\nHeight: 145 cm\nWeight: 42 kg\nHobbies: Loves to Party",
              }));
}

// Every board card has four lines: name, length, width and weight. The numbers are plain text, so
// "2.0 kg" and "2 kg" are different values to this check.
TEST(AllLanguagesEnglish, BoardCardsAreExact) {
    // The second card, "Outspace SL", is the board that playBonusContent promises for the first
    // run. A new name for it has to be entered in both texts, and in the expected values for both.
    EXPECT_EQ(englishOf(AllLanguages::heroInfoHoverboard),
              (std::vector<std::string>{
                  "Tourister 2000\nLength: 75 cm\nWidth: 24 cm\nWeight: 2.0 kg",
                  "Outspace SL\nLength: 70 cm\nWidth: 22 cm\nWeight: 2.5 kg",
                  "Splitex G Force\nLength: 65 cm\nWidth: 20 cm\nWeight: 1.5 kg",
                  "Speedster\nLength: 80 cm\nWidth: 26 cm\nWeight: 2.2 kg",
                  "Impedus Magnus\nLength: 82 cm\nWidth: 30 cm\nWeight: 2.5 kg",
                  "Hunny Bunny\nLength: 78 cm\nWidth: 25 cm\nWeight: 1.8 kg",
                  "Rock Guitar\nLength: 88 cm\nWidth: 23 cm\nWeight: 2.1 kg",
                  "Gold Wings of Horus\nLength: 80 cm\nWidth: 28 cm\nWeight: 0.5 kg",
                  "Kareta\nLength: 75 cm\nWidth: 40 cm\nWeight: 3.5 kg",
                  "Turbo GX Sport\nLength: 80 cm\nWidth: 50 cm\nWeight: 3.8 kg",
              }));
}
