// The test program doubles as a "second start" of the game: with ZORVIK_PROFILE_CHILD set it
// loads the profile from a data folder like the game does, prints it and exits.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/platform_services.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/fake_device_facts.h"
#include "profile_fixture.h"
#include "state/modules.h"

namespace {

// Prints the members as text in a fixed order. The restart test compares the whole text with a
// literal, so a renamed label, a moved member or a new one needs the same change there. Floats
// print with the stream's default six significant digits.
std::string Dump() {
    std::ostringstream o;
    o << "key=" << Modules::totalKey << "\ncoin=" << Modules::totalCoin << "\nscore=" << Modules::totalScore
      << "\nskis=" << Modules::totalSkis << "\nhead=" << Modules::totalHeadStart
      << "\nbooster=" << Modules::totalScoreBooster << "\nhero=" << Modules::codeHeroUse
      << "\nboard=" << Modules::codeSkisUse << "\nlevels=" << Modules::levelUpgradeRocket << ","
      << Modules::levelUpgradePower << "," << Modules::levelUpgradeMagnet << "," << Modules::levelUpgradeXPoint
      << "," << Modules::levelUpgradeCable << "," << Modules::levelUpgradeSkis << "\nheroes=";
    for (auto& h : Modules::listHeroUnlock) o << h << "|";
    o << "\nboards=";
    for (auto& b : Modules::listSkisUnlock) o << b << "|";
    o << "\nfb=" << Modules::bonusFacebook << "\nlang=" << Modules::indexLanguage
      << "\nsettings=" << Modules::volumeBackground << "," << Modules::volumeAction << ","
      << Modules::reducedEffect << "," << Modules::valueSensitivity << "," << Modules::countryEnemy << ","
      << Modules::curvedWorld << "," << Modules::clickRate << "," << Modules::coinMaxInvite
      << "\nterrain=" << Modules::indexTypeTerrain << "," << Modules::indexRunTerrain << ","
      << Modules::pointRunTerrain << "," << Modules::pointHeroTerrain << "," << Modules::listCodeTerrain
      << "\nguide=" << Modules::gameGuide << "\nmissions=" << Modules::dataMissionsUse << "|"
      << Modules::dataChallengeUse << "|" << Modules::dataMissionsOld << "|" << Modules::dataChallengeOld
      << "\nnames=" << Modules::namePlayOnline << "," << Modules::nameRoomOnline << "\nwin=" << Modules::bonusFirst
      << "," << Modules::bonusWin << "," << Modules::totalWin << "\n";
    return o.str();
}

// Gives the persisted members values that can be told from a fresh profile, for example 777 coins
// against 0, 9 skis against 5 and 4 head starts against 3. A save or load that does nothing then
// shows up in the next process's output.
void ChangeAndSaveEverything() {
    Modules::totalScore = 4321;      Modules::SaveScore();
    Modules::totalCoin = 777;        Modules::SaveCoin();
    Modules::totalKey = 12;          Modules::SaveKey();
    Modules::totalSkis = 9;          Modules::SaveSkis();
    Modules::totalHeadStart = 4;     Modules::SaveHeadStart();
    Modules::totalScoreBooster = 2;  Modules::SaveScoreBooster();
    Modules::codeHeroUse = "003";    Modules::SaveBodyHero();
    Modules::codeSkisUse = "007";    Modules::SaveSkisHero();
    Modules::levelUpgradeRocket = 1; Modules::SaveLevelRocket();
    Modules::levelUpgradePower = 2;  Modules::SaveLevelPower();
    Modules::levelUpgradeMagnet = 3; Modules::SaveLevelMagnet();
    Modules::levelUpgradeXPoint = 4; Modules::SaveLevelXPoint();
    Modules::levelUpgradeCable = 5;  Modules::SaveLevelCable();
    Modules::levelUpgradeSkis = 6;   Modules::SaveLevelSkis();
    Modules::listHeroUnlock = {"001", "003"}; Modules::SaveListHeroUnlock();
    Modules::listSkisUnlock = {"001", "002", "007"}; Modules::SaveListSkisUnlock();
    Modules::bonusFacebook = "Yes";  Modules::SaveBonusFacebook();
    // The language and the six settings below it share one save call, so they must be set before
    // SaveSettingValue runs.
    Modules::indexLanguage = 7;
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 2;
    Modules::valueSensitivity = 35;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    Modules::SaveSettingValue();
    Modules::clickRate = 1;          Modules::SaveRateGame();
    Modules::coinMaxInvite = 1200;   Modules::SaveCheckInviteFB();
    Modules::indexTypeTerrain = 2;   Modules::SaveIndexTypeTerrain();
    Modules::indexRunTerrain = 17;   Modules::SaveIndexRunTerrain();
    // This value has more decimals than the store keeps. -1.0625 is -1062.5 thousandths, is saved
    // as -1062 and comes back as -1.062 in the next process.
    Modules::pointRunTerrain = -1.0625f; Modules::SavePointRunTerrain();
    Modules::pointHeroTerrain = 3.5f;    Modules::SavePointHeroTerrain();
    Modules::listCodeTerrain = "A1;B2;C3"; Modules::SaveCodeRunTerrain();
    Modules::gameGuide = "NO";       Modules::SaveGameGuide();
    Modules::dataMissionsUse = "a;b;2;10;0;500";   Modules::SaveDataMissions();
    Modules::dataChallengeUse = "a;b;ZOR;1;2,5";   Modules::SaveDataChallenge();
    Modules::dataMissionsOld = "x;y;1;5;1;3";      Modules::SaveDataMissionsOld();
    Modules::dataChallengeOld = "x;y;AB;0;1,2";    Modules::SaveDataChallengeOld();
    Modules::namePlayOnline = "Runner7";           Modules::SaveNetworkNamePlay();
    Modules::nameRoomOnline = "Den42";             Modules::SaveNetworkNameRoom();
    // These three counters form one record and are written by a single call, after the last of
    // them is set.
    Modules::bonusFirst = 1; Modules::bonusWin = 2; Modules::totalWin = 3; Modules::SaveBonusWinFirst();
}

// Loads the profile as a new process, so the static members hold nothing from the parent's tests.
// In write mode the output shows the members as just set in memory, not as read back. Proving that
// they were stored takes a second process in read mode.
int ChildMain(const std::string& request) {
    // request is "<mode>:<data dir>"
    auto colon = request.find(':');
    // The split is at the first colon, so a folder name may contain more of them: "read:/tmp/a:b"
    // gives mode "read" and folder "/tmp/a:b".
    std::string mode = request.substr(0, colon), dir = request.substr(colon + 1);
    engine::FilePreferenceStore store(dir + "/profile.prefs");
    engine::FakeDeviceFacts device;
    // A fixed language keeps the result independent of the machine that runs the test.
    device.setSystemLanguage("en");
    // Both services must be in place before LoadDataSave reads them. They point at locals, which
    // outlive the load, the saves and the dump.
    engine::services().preferences = &store;
    engine::services().device = &device;
    Modules::LoadDataSave();
    if (mode == "write") ChangeAndSaveEverything();
    std::cout << Dump();
    return 0;
}

}  // namespace

// Starts this same binary through its /proc link and returns what it prints. The parent's process
// id is written into the path because /proc/self would be resolved by the shell's side of the
// call. The variable is set for that command alone, so the parent's own environment stays
// unchanged.
std::string RunProfileProcess(const std::string& dataDir, const std::string& mode) {
    std::string cmd = "ZORVIK_PROFILE_CHILD='" + mode + ":" + dataDir + "' /proc/" + std::to_string(getpid()) +
                      "/exe";
    std::string out;
    // If the pipe cannot be opened the result is an empty string, which the caller notices by the
    // missing "key=".
    if (FILE* p = popen(cmd.c_str(), "r")) {
        // A line longer than 511 characters arrives in several pieces, which are simply joined.
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        // Waits for the child to end, so its files are complete before the caller reads them or
        // starts the next process.
        pclose(p);
    }
    return out;
}

int main(int argc, char** argv) {
    // This check comes before GoogleTest is set up. A child that went on to run the tests would
    // start children of its own.
    if (const char* child = std::getenv("ZORVIK_PROFILE_CHILD")) return ChildMain(child);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
