// Profile load and the one-key save routines of Modules.
#include <algorithm>

#include "locale/all_languages.h"
#include "online/country_codes.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/device_facts.h"
#include "platform/services/preference_store.h"
#include "state/modules.h"
#include "state/game_settings.h"
#include "state/profile_codec.h"
#include "state/save_load_data.h"
#include "state/terrain_resume.h"

using ProfileCodec::EncodeFixed;
using ProfileCodec::FloatAsInt;

namespace {

// The last argument asks for the guarded form, as it does in Load. Keep the two alike, or a value
// may not read back.
void Save(const std::string& key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }
// Loading parses with IntParseFast, which knows no sign, so only values of zero or more come back
// unchanged.
void SaveInt(const std::string& key, int v) { Save(key, std::to_string(v)); }

// Reads a guarded key; the default text when absent or rejected.
std::string Load(const std::string& key, const std::string& fallback) {
    // An empty text that was really stored cannot be told from an absent key. An unlock list saved
    // empty, for example, comes back as the default "001".
    std::string v = SaveLoadData::LoadData(key, true);
    return v.empty() ? fallback : v;
}
// The default is text because it passes through the same parser as a stored value.
int LoadInt(const std::string& key, const std::string& fallback) { return Modules::IntParseFast(Load(key, fallback)); }

// Without a device service the date is a default-made one, not the real time.
engine::LocalDateTime Now() {
    auto* device = engine::services().device;
    return device ? device->localNow() : engine::LocalDateTime{};
}

// The scrambling key bound to this device: its identifier's first five characters. A shorter
// identifier is completed from the built-in key so the key is never empty and stays the same.
std::string DeviceKey() {
    auto* device = engine::services().device;
    std::string id = device ? device->stableDeviceId() : "";
    // An identifier of three characters takes two more from the built-in key, and an empty one
    // takes five. The built-in key must therefore stay at least five characters long, and changing
    // it would change the key on such devices.
    if (id.size() < 5) id += GameSettings::defaultScrambleKey;
    return id.substr(0, 5);
}

// A stored online name without spaces; a generated one when nothing usable is stored.
std::string OnlineName(const std::string& key, const std::string& prefix) {
    // Reads the store directly, because an empty result has to lead to a generated name and not to
    // a fixed default. A generated name is not stored here; that takes a call to the matching Save
    // routine.
    std::string name = SaveLoadData::LoadData(key, true);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    if (name.empty()) name = prefix + std::to_string(engine::random::range(0, 1000));
    return name;
}

// The position found also serves as the index into listSupport and topNoName, so all these lists
// must keep the same order. An unknown code gives -1, which callers must test before indexing.
int IndexOfLanguage(const std::string& code) {
    const auto& codes = AllLanguages::listLangShort;
    auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

// A record of three ";"-separated integers; missing parts read as 0 (the game writes all three).
void ReadThree(const std::string& text, int& a, int& b, int& c) {
    auto parts = ProfileCodec::SplitList(text);
    // Makes the three reads below valid for any input: "4;2" gets an empty third part, which
    // parses as 0, and a fourth part would be dropped.
    parts.resize(3);
    a = Modules::IntParseFast(parts[0]);
    b = Modules::IntParseFast(parts[1]);
    c = Modules::IntParseFast(parts[2]);
}

}  // namespace

// Fills the profile fields step by step, and the order matters. The key is set before the first
// guarded read, the language is settled before the placeholder name is picked, and the version
// check comes before the terrain values are read.
void Modules::LoadDataSave() {
    // 1. Bind every later read and write to this device.
    SaveLoadData::khoaBiMat = DeviceKey();

    // 2. Totals, selections and levels.
    totalScore = static_cast<float>(IntParseFast(Load("SaveScore", FloatAsInt(totalScore))));
    totalCoin = LoadInt("SaveCoin", "0");
    totalKey = LoadInt("SaveKey", "0");
    totalSkis = LoadInt("SaveSkis", "5");
    totalHeadStart = LoadInt("SaveHeadStart", "3");
    totalScoreBooster = LoadInt("SaveScoreBooster", "0");
    codeHeroUse = Load("SaveBodyHero", "001");
    codeSkisUse = Load("SaveSkisHero", "001");
    levelUpgradeRocket = LoadInt("SaveLevelRocket", "0");
    levelUpgradePower = LoadInt("SaveLevelPower", "0");
    levelUpgradeMagnet = LoadInt("SaveLevelMagnet", "0");
    levelUpgradeXPoint = LoadInt("SaveLevelXPoint", "0");
    levelUpgradeCable = LoadInt("SaveLevelCable", "0");
    levelUpgradeSkis = LoadInt("SaveLevelSkis", "0");

    // 3. Unlocks.
    listHeroUnlock = ProfileCodec::SplitList(Load("SaveHeroUnlock", "001"));
    listSkisUnlock = ProfileCodec::SplitList(Load("SaveSkisUnlock", "001"));

    // 4. Social bonus.
    bonusFacebook = Load("SaveBonusFacebook", "No");

    // 5. Language.
    autoCheckLang = LoadInt("SaveCheckLanguage", "1");
    bool picked = false;
    if (autoCheckLang == 1) {
        auto* device = engine::services().device;
        std::string language = CountryCodes::LanguageNameFromIso(device ? device->systemLanguage() : "");
        int i = IndexOfLanguage(CountryCodes::ToCountryCode(language));
        // The index comes from the list of codes, so it is checked against the size of the support
        // list too. A language that is known but not supported leaves picked false, and the stored
        // choice is used.
        if (i >= 0 && i < static_cast<int>(AllLanguages::listSupport.size()) && AllLanguages::listSupport[i]) {
            indexLanguage = i;
            autoCheckLang = 0;
            SaveCheckLanguage();
            SaveSettingValue();
            picked = true;
        }
    }
    if (!picked) {
        int i = IndexOfLanguage(Load("SaveSetLanguage", "EN"));
        // An unknown stored code becomes the first language. If the language found is not
        // supported, indexLanguage keeps the value it already had.
        if (i < 0) i = 0;
        if (i < static_cast<int>(AllLanguages::listSupport.size()) && AllLanguages::listSupport[i]) indexLanguage = i;
    }
    if (indexLanguage < 0) indexLanguage = 0;
    // Has to follow the language step, since the placeholder is taken from the chosen language.
    if (fbName == "Null") fbName = AllLanguages::topNoName[indexLanguage];

    // 6. Settings.
    volumeBackground = LoadInt("SaveSetVolumeBG", "1");
    volumeAction = LoadInt("SaveSetVolumeAT", "1");
    reducedEffect = LoadInt("SaveReducedEffect", "0");
    valueSensitivity = LoadInt("SaveSensitivity", "60");
    countryEnemy = LoadInt("SaveCountryEnemy", "1");
    curvedWorld = LoadInt("SaveCurvedWorld", "1");
    clickRate = LoadInt("SaveRateGame", "0");
    coinMaxInvite = LoadInt("SaveCheckInviteFB", "5000");

    // 7. A new data version forgets where the street stopped, but keeps the hero's height.
    auto* prefs = engine::services().preferences;
    // A store with no version reads as 0, which differs from versionCode, so it is treated like an
    // old one. The keys must be deleted before step 8, which then finds only the defaults.
    if (prefs && prefs->getInt("SaveVersionCode", 0) != versionCode) {
        prefs->setInt("SaveVersionCode", versionCode);
        prefs->flush();
        SaveLoadData::DeleteVar("SaveIndexTypeTerrain");
        SaveLoadData::DeleteVar("SaveIndexRunTerrain");
        SaveLoadData::DeleteVar("SavePointRunTerrain");
        SaveLoadData::DeleteVar("SaveCodeRunTerrain");
    }

    // 8. Terrain resume.
    indexTypeTerrain = LoadInt("SaveIndexTypeTerrain", "0");
    indexRunTerrain = LoadInt("SaveIndexRunTerrain", "0");
    // The decoder matches EncodeFixed in the Save routine, which keeps the fraction that
    // IntParseFast could not read.
    pointRunTerrain = ProfileCodec::DecodeFixed(Load("SavePointRunTerrain", "0"));
    pointHeroTerrain = ProfileCodec::DecodeFixed(Load("SavePointHeroTerrain", "0"));
    listCodeTerrain = SaveLoadData::LoadData("SaveCodeRunTerrain", true);

    // 9. Tutorial.
    gameGuide = Load("SaveGameGuide", "YES");

    // 10. New day.
    engine::LocalDateTime today = Now();
    int oldDay, oldMonth, oldYear;
    // With nothing stored the date is 1 January 2000, so a new profile counts as a new day.
    ReadThree(Load("SaveOldDay", "1;1;2000"), oldDay, oldMonth, oldYear);
    // The test is for equality, not for a later date, so a clock set back to an earlier day also
    // starts a new day.
    if (today.year == oldYear && today.day == oldDay && today.month == oldMonth) {
        newMissions = newChallenge = false;
    } else {
        newMissions = newChallenge = true;
        Save("SaveOldDay", std::to_string(today.day) + ";" + std::to_string(today.month) + ";" +
                               std::to_string(today.year));
        // Overrides the allowance read in step 6, so this must stay after that step. It is saved
        // at once, because the new date is already stored and the next start today will not reset
        // it.
        coinMaxInvite = 5000;
        SaveCheckInviteFB();
    }

    // 11. Missions and challenges.
    dataMissionsUse = SaveLoadData::LoadData("SaveDataMissions", true);
    dataChallengeUse = SaveLoadData::LoadData("SaveDataChallenge", true);
    dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld", true);
    dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld", true);

    // 12. Online names.
    namePlayOnline = OnlineName("NetworkNamePlay", "Play");
    nameRoomOnline = OnlineName("NetworkNameRoom", "Room");

    // 13. Race bonus record.
    ReadThree(Load("SaveBonusWinFirst", "0;0;0"), bonusFirst, bonusWin, totalWin);
}

// Converted to whole-number text because LoadDataSave parses the score with IntParseFast, which
// would take a decimal point for a digit.
void Modules::SaveScore() { Save("SaveScore", FloatAsInt(totalScore)); }
void Modules::SaveCoin() { SaveInt("SaveCoin", totalCoin); }
// The key text here and in LoadDataSave must be the same. Renaming it in one place would make the
// stored value read as absent.
void Modules::SaveKey() { SaveInt("SaveKey", totalKey); }
void Modules::SaveSkis() { SaveInt("SaveSkis", totalSkis); }
void Modules::SaveHeadStart() { SaveInt("SaveHeadStart", totalHeadStart); }
void Modules::SaveScoreBooster() { SaveInt("SaveScoreBooster", totalScoreBooster); }
void Modules::SaveBodyHero() { Save("SaveBodyHero", codeHeroUse); }
void Modules::SaveSkisHero() { Save("SaveSkisHero", codeSkisUse); }
void Modules::SaveLevelRocket() { SaveInt("SaveLevelRocket", levelUpgradeRocket); }
void Modules::SaveLevelPower() { SaveInt("SaveLevelPower", levelUpgradePower); }
void Modules::SaveLevelMagnet() { SaveInt("SaveLevelMagnet", levelUpgradeMagnet); }
void Modules::SaveLevelXPoint() { SaveInt("SaveLevelXPoint", levelUpgradeXPoint); }
void Modules::SaveLevelCable() { SaveInt("SaveLevelCable", levelUpgradeCable); }
void Modules::SaveLevelSkis() { SaveInt("SaveLevelSkis", levelUpgradeSkis); }
// LoadDataSave takes the list apart with SplitList, which cuts at ";", so a code must not contain
// that character.
void Modules::SaveListHeroUnlock() { Save("SaveHeroUnlock", ProfileCodec::JoinList(listHeroUnlock)); }
void Modules::SaveListSkisUnlock() { Save("SaveSkisUnlock", ProfileCodec::JoinList(listSkisUnlock)); }
void Modules::SaveBonusFacebook() { Save("SaveBonusFacebook", bonusFacebook); }
void Modules::SaveCheckLanguage() { SaveInt("SaveCheckLanguage", autoCheckLang); }

void Modules::SaveSettingValue() {
    const auto& codes = AllLanguages::listLangShort;
    // Stores the short code and not the index, so the choice survives a reordering of the language
    // list. An index outside the list is written as "EN", which is also the default on loading.
    Save("SaveSetLanguage", indexLanguage >= 0 && indexLanguage < static_cast<int>(codes.size())
                                ? codes[indexLanguage]
                                : "EN");
    SaveInt("SaveSetVolumeBG", volumeBackground);
    SaveInt("SaveSetVolumeAT", volumeAction);
    SaveInt("SaveReducedEffect", reducedEffect);
    SaveInt("SaveSkyEffect", skyEffect);
    SaveInt("SaveSensitivity", valueSensitivity);
    SaveInt("SaveCountryEnemy", countryEnemy);
    SaveInt("SaveCurvedWorld", curvedWorld);
}

void Modules::SaveRateGame() { SaveInt("SaveRateGame", clickRate); }
void Modules::SaveCheckInviteFB() { SaveInt("SaveCheckInviteFB", coinMaxInvite); }
void Modules::SaveIndexTypeTerrain() { SaveInt("SaveIndexTypeTerrain", indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { SaveInt("SaveIndexRunTerrain", indexRunTerrain); }
void Modules::SavePointRunTerrain() { Save("SavePointRunTerrain", EncodeFixed(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { Save("SavePointHeroTerrain", EncodeFixed(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { Save("SaveCodeRunTerrain", listCodeTerrain); }
void Modules::SaveGameGuide() { Save("SaveGameGuide", gameGuide); }
void Modules::SaveDataMissions() { Save("SaveDataMissions", dataMissionsUse); }
void Modules::SaveDataChallenge() { Save("SaveDataChallenge", dataChallengeUse); }
void Modules::SaveDataMissionsOld() { Save("SaveDataMissionsOld", dataMissionsOld); }
void Modules::SaveDataChallengeOld() { Save("SaveDataChallengeOld", dataChallengeOld); }
void Modules::SaveNetworkNamePlay() { Save("NetworkNamePlay", namePlayOnline); }
void Modules::SaveNetworkNameRoom() { Save("NetworkNameRoom", nameRoomOnline); }

// With 1, 2 and 5 the record is "1;2;5". ReadThree tells the parts apart by position alone, so
// their order must not change.
void Modules::SaveBonusWinFirst() {
    Save("SaveBonusWinFirst",
         std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

void Modules::UpdateIndexRunTerrain() {
    TerrainResumeSource* streamer = TerrainResumeSource::Find();
    // With no terrain source, both the fields and the stored place stay as they were.
    if (!streamer) return;
    engine::Vec4 p = streamer->GetPointRunTerrain();
    // Tested before any field is written, so a refused point leaves the earlier place whole. The
    // test uses the rounded value: -0.4 becomes 0 and passes, while -0.6 becomes -1 and stops
    // here.
    if (ProfileCodec::RoundHalfEven(p.y) < 0) return;
    indexTypeTerrain = ProfileCodec::RoundHalfEven(p.x);
    indexRunTerrain = ProfileCodec::RoundHalfEven(p.y);
    // The first two components are whole numbers carried as floats and are rounded; these last two
    // keep their fractions.
    pointRunTerrain = p.z;
    pointHeroTerrain = p.w;
    listCodeTerrain = streamer->CodeListTerrain();
    // The five values describe one place on the road and are saved together, so that a later load
    // does not mix old and new parts.
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

// Writes plain numbers straight to the preference store, without the scrambling key. LoadDataGame
// depends on this, as it calls here on the first start before LoadDataSave has set the key.
void Modules::SaveNewDateTime(const std::string& firstSave) {
    auto* prefs = engine::services().preferences;
    if (!prefs) return;
    // The time is read once, so the six parts belong to the same moment even if a minute ends
    // while they are being written.
    engine::LocalDateTime now = Now();
    prefs->setInt(firstSave + "Year", now.year);
    prefs->setInt(firstSave + "Month", now.month);
    prefs->setInt(firstSave + "Day", now.day);
    prefs->setInt(firstSave + "Hour", now.hour);
    prefs->setInt(firstSave + "Minute", now.minute);
    prefs->setInt(firstSave + "Second", now.second);
    prefs->flush();
}

engine::LocalDateTime Modules::LoadOldDateTime(const std::string& firstSave) {
    engine::LocalDateTime now = Now();
    auto* prefs = engine::services().preferences;
    if (!prefs) return now;
    engine::LocalDateTime at = now;
    // Each part falls back on its own, so a record with only some keys would mix stored parts with
    // present ones.
    at.year = prefs->getInt(firstSave + "Year", now.year);
    at.month = prefs->getInt(firstSave + "Month", now.month);
    at.day = prefs->getInt(firstSave + "Day", now.day);
    at.hour = prefs->getInt(firstSave + "Hour", now.hour);
    at.minute = prefs->getInt(firstSave + "Minute", now.minute);
    at.second = prefs->getInt(firstSave + "Second", now.second);
    return at;
}
