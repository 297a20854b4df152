/*
 * Builds the world that street tests run in: shared Modules state at fixed values, a pool filled
 * from hand-made segment templates, and a streamer on a camera object. SetUp seeds the random
 * generator and resets Modules, then a test calls Build, advances frames with Step and reads the
 * resulting chain through ChainCodes and ChainZ. Modules is static state that outlives a single
 * test, so TearDown resets it again.
 */
#include "world_fixture.h"

void ResetWorldModules() {
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    Modules::speedGame = 0.78f;
    Modules::maxSpeedGame = 1.5f;
    Modules::speedAddMoreUse = 1.0f;
    Modules::scorePlayer = 0;
    Modules::xPointPlayer = 1;
    Modules::coinPlayer = 0;
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
    Modules::startBonusRoad = Modules::runAffterDownBonus = false;
    Modules::runGameOverEffect = Modules::getPointFirst = false;
    Modules::indexTypeTerrain = 0;
    Modules::indexRunTerrain = 0;
    Modules::pointRunTerrain = 0;
    Modules::pointHeroTerrain = 0;
    Modules::listCodeTerrain.clear();
    Modules::reducedEffect = 0;
    Modules::curvedWorld = 1;
    Modules::dataMissionsUse.clear();
    Modules::dataChallengeUse.clear();
    Modules::listMissions.clear();
    Modules::listChallenge.clear();
    Modules::listTextRequire.clear();
    Modules::listTextColect.clear();
    Modules::indexItemMissions = 0;
    Modules::totalScoreNow = 0;
    Modules::fbHighScore.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbAvatarEnemy.clear();
    Modules::mainCharacter.reset();
    Modules::poolTerrains.reset();
    Modules::poolOthers.reset();
    Modules::textScorePlay.reset();
    Modules::textCoinPlay.reset();
    Modules::textHighScore.reset();
    Modules::panelHighScoreNow.reset();
    Modules::panelBGEffectBonus.reset();
    Modules::panelFakeCity.reset();
    Modules::panelTextEffectBonus.reset();
    Modules::audioSource.clear();
    Modules::volumeAction = 1;
    Modules::oldTime = Modules::oldTimePlayCoin = 0;
    // Starts the coin pitch at its upper limit, read from Modules rather than repeated here as a
    // number.
    Modules::pitchCoin = Modules::maxPitchCoin;
}

engine::AudioPlayer& AddEffectPlayer(engine::Runtime& rt) {
    auto& player = rt.create("EffectPlayer").add<engine::AudioPlayer>();
    // Appends, so a second call adds a second entry; ResetWorldModules empties the list.
    Modules::audioSource.emplace_back(&player);
    return player;
}

void WorldTest::SetUp() {
    engine::random::seed(20261223);
    ResetWorldModules();
}

// Runs before the fixture's rt member is destroyed, so the shared handles are dropped while the
// runtime still exists.
void WorldTest::TearDown() { ResetWorldModules(); }

engine::SceneObject& MakeSegmentTemplate(engine::Runtime& rt, const SegmentKind& kind) {
    // The code is also part of the template's name: code "A" gives "SegA".
    engine::SceneObject& root = rt.createTemplate("Seg" + kind.code);
    auto& info = root.add<TerrainInformation>();
    info.codeTerrain = kind.code;
    info.lengthTerrain = kind.length;
    info.supportMenu = kind.supportMenu;
    info.listTerrainRan = kind.variants;
    info.percentRan = kind.percentRan;
    info.coinDisplays = &rt.create("CoinDisplays", &root);
    info.coinInsteads = &rt.create("CoinInsteads", &root);
    return root;
}

void StreetTest::Build(const std::vector<SegmentKind>& kinds, const std::vector<std::vector<std::string>>& scenes,
                       std::vector<int> normal, std::vector<int> bonus) {
    poolObject = &rt.create("PoolTerrains");
    pool = &poolObject->add<CreatePoolTerrains>();
    for (const SegmentKind& k : kinds) pool->listTypeTerrain.emplace_back(&MakeSegmentTemplate(rt, k));
    for (const auto& codes : scenes) pool->listSceneTerrain.emplace_back(codes);
    // Published before the streamer is created, because the streamer looks for the pool when it
    // starts.
    Modules::poolTerrains = poolObject;
    // Filling continues over later frames, so the loop below steps until GetPercent reaches 1. It
    // has no frame limit and relies on the pool getting there.
    pool->CallStart();
    while (pool->GetPercent() < 1.0f) Step();
    camera = &rt.create("MainCamera");
    terrain = &camera->add<TerrainController>();
    // Both index lists must be in place before the final Step, which starts the streamer.
    terrain->listIndexScenesNormal = std::move(normal);
    terrain->listIndexScenesBonus = std::move(bonus);
    Step();  // the streamer starts and finds the pool
}

std::vector<std::string> StreetTest::ChainCodes() const {
    std::vector<std::string> out;
    // Each shown segment must carry a TerrainInformation, since the result of Info is dereferenced
    // unchecked.
    for (const auto& seg : terrain->listShowTerrain) out.push_back(Info(seg)->codeTerrain);
    return out;
}

// Walks the same list as ChainCodes, so entry i of both results describes the same segment as long
// as no frame runs between the calls.
std::vector<float> StreetTest::ChainZ() const {
    std::vector<float> out;
    for (const auto& seg : terrain->listShowTerrain) out.push_back(seg->position().z);
    return out;
}
