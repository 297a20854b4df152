/*
 * Checks that the game's text tables have the same shape in each of the kLanguages translations.
 * The general tests walk everyTextList(), which yields a pointer and a printable name for each
 * list, and compare the other entries with entry 0, the English. The remaining tests look at
 * single tables for rules that other code or the wording depends on, such as a placeholder, a
 * marker or a shared sentence. Position in a list is the language number throughout, so a list of
 * the wrong length has to stop a test before it is indexed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "locale/all_languages.h"
#include "text_tables.h"

namespace {

// The colour tags of a text in order, or {"unbalanced"} when a closing tag has no opening one,
// tags nest, or one stays open.
std::vector<std::string> colourTags(const std::string& text) {
    // The alternatives are tried from left to right, so a well-formed opening tag matches whole
    // and the bare "<color" is left to catch only openings written some other way. "<color =
    // green>" falls through to it because of the spaces. The expression is static so that it is
    // built once and not for each text.
    static const std::regex tag("<color=[a-z]+>|</color>|<color");
    std::vector<std::string> tags;
    bool open = false;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string t = it->str();
        const bool closing = t == "</color>";
        // A tag fits only when closing equals open: a closing tag while one is open, or an opening
        // tag while none is. In "<color=green><color=lime>" the second tag has closing false and
        // open true, so the text is rejected as nested.
        if (t == "<color" || closing != open) return {"unbalanced"};
        open = !closing;
        tags.push_back(t);
    }
    if (open) return {"unbalanced"};
    return tags;
}

std::size_t lineBreaks(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

}  // namespace

TEST(AllLanguagesStructure, ColourTagsCheckerRejectsBrokenMarkup) {
    EXPECT_EQ(colourTags("a <color=green>b</color> c"),
              (std::vector<std::string>{"<color=green>", "</color>"}));
    EXPECT_EQ(colourTags("<color=green>b"), std::vector<std::string>{"unbalanced"});
    EXPECT_EQ(colourTags("b</color>"), std::vector<std::string>{"unbalanced"});
    EXPECT_EQ(colourTags("<color=green><color=lime>b</color></color>"), std::vector<std::string>{"unbalanced"});
    EXPECT_EQ(colourTags("<color = green>b</color>"), std::vector<std::string>{"unbalanced"});
}

TEST(AllLanguagesStructure, EveryTranslationKeepsTheEnglishColourTags) {
    for (const auto& list : everyTextList()) {
        // This has to be fatal, since the lines below index up to kLanguages - 1 and a short list
        // would be read past its end. It also ends the whole test, so the lists after a bad one
        // are not looked at.
        ASSERT_EQ(list.texts->size(), kLanguages) << list.name;
        const auto english = colourTags((*list.texts)[0]);
        // All broken texts give the same {"unbalanced"} result, so without this check a broken
        // English text would compare equal to equally broken translations.
        ASSERT_NE(english, std::vector<std::string>{"unbalanced"}) << list.name;
        for (std::size_t lang = 1; lang < kLanguages; ++lang) {
            EXPECT_EQ(colourTags((*list.texts)[lang]), english) << list.name << " [" << lang << "]";
        }
    }
}

TEST(AllLanguagesStructure, EveryTranslationKeepsTheEnglishLineBreaks) {
    for (const auto& list : everyTextList()) {
        ASSERT_EQ(list.texts->size(), kLanguages) << list.name;
        const std::size_t english = lineBreaks((*list.texts)[0]);
        for (std::size_t lang = 1; lang < kLanguages; ++lang) {
            EXPECT_EQ(lineBreaks((*list.texts)[lang]), english) << list.name << " [" << lang << "]";
        }
    }
}

TEST(AllLanguagesStructure, InviteNoteCarriesTheRewardPerFriendInEveryLanguage) {
    const std::string amount = std::to_string(AllLanguages::kCoinBonusInvite);
    // Pins the number itself: the texts hold it as written digits, so a new value of the constant
    // means editing the note in all the languages.
    ASSERT_EQ(amount, "300");
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
        const std::string& note = AllLanguages::menuNoteInvite[lang];
        EXPECT_NE(note.find(amount), std::string::npos) << lang << ": " << note;
        // Inside the coloured part, where the English shows it.
        const auto open = note.find("<color=green>");
        const auto close = note.find("</color>");
        ASSERT_NE(open, std::string::npos) << lang;
        // If the amount does not occur after the opening tag, find gives npos, the largest value.
        // That passes this check but fails the next one, because npos is not less than any
        // position.
        EXPECT_GT(note.find(amount, open), open) << lang;
        EXPECT_LT(note.find(amount, open), close) << lang;
    }
}

TEST(AllLanguagesStructure, ShareAndNotificationTextsAreTheSameInEveryLanguage) {
    const std::string detail = AllLanguages::gameName + " is a fun, addicting, endless running game.";
    const std::string end = "points, in " + AllLanguages::gameName + ", what about you?";
    // The expected value is kLanguages copies of one sentence, so the comparison covers the length
    // of the list as well as each entry.
    EXPECT_EQ(AllLanguages::menuInforDetail, std::vector<std::string>(kLanguages, detail));
    EXPECT_EQ(AllLanguages::menuInforEnd, std::vector<std::string>(kLanguages, end));
    // Start and end form one sentence around the score, so the start is English wherever the end is.
    EXPECT_EQ(AllLanguages::menuInforStart, std::vector<std::string>(kLanguages, "I scored"));
    EXPECT_EQ(AllLanguages::notifiTitle, std::vector<std::string>(kLanguages, AllLanguages::gameName));
}

TEST(AllLanguagesStructure, RaceTitleHasOneAsciiPlaceholderToReplace) {
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
        const std::string& title = AllLanguages::playWinXTimes[lang];
        // Counts the single byte '?'. A full-width question mark is made of other bytes in UTF-8
        // and would leave the count at 0.
        EXPECT_EQ(std::count(title.begin(), title.end(), '?'), 1) << lang << ": " << title;
    }
}

TEST(AllLanguagesStructure, CancelLabelsNeverMatchAnApplyLabel) {
    // The missions box decides "running goal" by finding its label among the cancel entries.
    const std::set<std::string> cancel(AllLanguages::menuCancel.begin(), AllLanguages::menuCancel.end());
    // Each apply label is looked up among the cancel labels of all languages together, so a clash
    // between two different languages fails too.
    for (std::size_t lang = 0; lang < kLanguages; ++lang) {
        EXPECT_EQ(cancel.count(AllLanguages::menuApply[lang]), 0u) << lang << ": " << AllLanguages::menuApply[lang];
    }
}

TEST(AllLanguagesStructure, NoNameIsNeverTheMissingValueMarker) {
    for (const auto& name : AllLanguages::topNoName) EXPECT_NE(name, "Null");
}

TEST(AllLanguagesStructure, CardsKeepTheirNamesAndNumbersInEveryLanguage) {
    const std::vector<std::string> heroes = {"Max", "Stella", "Tadita", "Akio", "Runubis", "Rock Star", "Kiki"};
    const std::vector<std::string> heights = {"145", "140", "148", "138", "150", "140", "145"};
    ASSERT_EQ(AllLanguages::heroInfoHero.size(), heroes.size());
    for (std::size_t h = 0; h < heroes.size(); ++h) {
        for (const std::string& card : AllLanguages::heroInfoHero[h]) {
            // Without a line break find gives npos, and substr then returns the whole card. A
            // hero's name may stand anywhere in this first line, while a board's first line
            // further down must be exactly its name.
            const std::string firstLine = card.substr(0, card.find('\n'));
            EXPECT_NE(firstLine.find(heroes[h]), std::string::npos) << card;
            EXPECT_NE(card.find(heights[h]), std::string::npos) << card;
        }
    }
    const std::vector<std::string> boards = {"Tourister 2000", "Outspace SL", "Splitex G Force", "Speedster",
                                             "Impedus Magnus", "Hunny Bunny", "Rock Guitar", "Gold Wings of Horus",
                                             "Kareta", "Turbo GX Sport"};
    ASSERT_EQ(AllLanguages::heroInfoHoverboard.size(), boards.size());
    for (std::size_t b = 0; b < boards.size(); ++b) {
        for (const std::string& card : AllLanguages::heroInfoHoverboard[b]) {
            EXPECT_EQ(card.substr(0, card.find('\n')), boards[b]);
        }
    }
    // Each language writes the weight with its own decimal mark.
    EXPECT_NE(AllLanguages::heroInfoHoverboard[7][3].find("0,5 kg"), std::string::npos);
    // The first index is the board, here Gold Wings of Horus, and the second the language: 3 is
    // German with a comma, 7 is Japanese with a point.
    EXPECT_NE(AllLanguages::heroInfoHoverboard[7][7].find("0.5 kg"), std::string::npos);
}

TEST(AllLanguagesStructure, SharedWordingIsTheSameList) {
    // Prize kinds 2 to 4 and the head-start note are the shop's own texts.
    EXPECT_EQ(AllLanguages::otherNameItemBonus[2], AllLanguages::shopHoverboard);
    // Whole lists are compared, so a shop text reworded in one language must read the same in the
    // prize list.
    EXPECT_EQ(AllLanguages::otherNameItemBonus[3], AllLanguages::shopHeadStart);
    EXPECT_EQ(AllLanguages::otherNameItemBonus[4], AllLanguages::shopScoreBooster);
    EXPECT_EQ(AllLanguages::otherInfoItemBonus[3], AllLanguages::shopDetailHeadstart);
}

TEST(AllLanguagesStructure, TranslationsDifferFromEnglishWhereWordsAreTranslated) {
    // Guards against a list left as eleven copies of the English: outside the shared ones above,
    // at least one language other than English must read differently for each text.
    const std::set<std::string> sameEverywhere = {"menuInforDetail", "menuInforStart", "menuInforEnd", "notifiTitle"};
    for (const auto& list : everyTextList()) {
        if (sameEverywhere.count(list.name)) continue;
        const auto& texts = *list.texts;
        // The search starts after the English entry and is content with one differing language,
        // because a translation may rightly equal the English. It needs a list with at least one
        // entry.
        const bool translated =
            std::any_of(texts.begin() + 1, texts.end(), [&](const std::string& t) { return t != texts[0]; });
        EXPECT_TRUE(translated) << list.name;
    }
}
