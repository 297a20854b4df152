/*
 * Builds a moving street out of pooled segments. Each playing frame onAfterFrame slides the chain
 * in listShowTerrain, lets RecycleOne drop a passed segment and AddNewTerrain place the next, then
 * updates score and rival panel from the same step. The sign of runFront drives movement,
 * placement and slot order together, so it must be set before the chain is filled. ResetTerrain,
 * SetNewScene and SetBonusScene each clear the chain, choose scene and direction, then refill it.
 * Speed changes run on named timers beside the frame loop, and GetPointRunTerrain turns the
 * current chain into a resume point.
 */
#include "world/terrain_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "character/hero_controller.h"
#include "locale/all_languages.h"
#include "locale/upper_case_name.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "world/create_pool_terrains.h"
#include "world/rival_avatar.h"
#include "world/terrain_information.h"

namespace {
constexpr float kRivalEffectGap = 0.2f;
constexpr float kRivalEffectLife = 1.0f;
constexpr float kAvatarLoadGap = 0.2f;
constexpr float kBonusSpeedStep = 0.75f;
constexpr float kBonusSpeedTop = 10.0f;
constexpr float kBonusSpeedInterval = 0.25f;

float Now() { return static_cast<float>(engine::frameTime().time); }

}  // namespace

// The search result is kept between calls, but reused only while the object lives and belongs to
// the current runtime. After a runtime change the old handle is dropped and the roots are searched
// again.
TerrainController* TerrainController::Find() {
    static engine::Handle<TerrainController> cached;
    if (auto* t = cached.get(); t && engine::Runtime::hasCurrent() && &t->runtime() == &engine::runtime()) return t;
    cached.reset();
    if (!engine::Runtime::hasCurrent()) return nullptr;
    for (engine::SceneObject* root : engine::runtime().roots())
        if (auto* t = root->getInChildren<TerrainController>(true)) {
            cached = t;
            return t;
        }
    return nullptr;
}

std::string TerrainController::FormatScore(float score) {
    double rounded = std::nearbyint(static_cast<double>(score));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%07.0f", rounded);
    return buf;
}

// Gives null both for a segment that is gone and for one without the component, so callers need a
// single check.
TerrainInformation* TerrainController::Info(const ObjectHandle& segment) {
    engine::SceneObject* obj = segment.get();
    return obj ? obj->get<TerrainInformation>() : nullptr;
}

void TerrainController::onCreate() {
    listShowTerrain.reserve(static_cast<std::size_t>(std::max(maxShowTerrainFront, maxShowTerrainBack)) + 4);
}

void TerrainController::onFirstFrame() {
    // SetBonusScene widens the live counts by one; these copies let ResetTerrain and SetNewScene
    // go back to the normal ones. They must be taken before the first bonus road, or the wider
    // counts would become the normal ones.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    listShowTerrain.reserve(static_cast<std::size_t>(std::max(originMaxShowFront, originMaxShowBack)) + 4);
    FindPool();
}

// The lookup is repeated on each append until it succeeds, so a pool that registers late is still
// picked up.
bool TerrainController::FindPool() {
    if (poolTerrains) return true;
    if (engine::SceneObject* pool = Modules::poolTerrains.get()) poolTerrains = pool->get<CreatePoolTerrains>();
    return static_cast<bool>(poolTerrains);
}

// A non-null result has at least one instance. Null covers a missing pool, a scene index out of
// range and an empty list alike.
const std::vector<ObjectHandle>* TerrainController::SceneInstances() const {
    CreatePoolTerrains* pool = poolTerrains.get();
    if (!pool || indexScenesNow < 0 || indexScenesNow >= static_cast<int>(pool->listUseTerrain.size()))
        return nullptr;
    const auto& list = pool->listUseTerrain[indexScenesNow].listTerrain;
    return list.empty() ? nullptr : &list;
}

// Segments are hidden, not destroyed, because the pool's lists still refer to them. Hiding also
// makes them available to FindVariant again.
void TerrainController::ClearChain() {
    for (const ObjectHandle& seg : listShowTerrain)
        if (auto* obj = seg.get()) obj->setShown(false);
    listShowTerrain.clear();
}

void TerrainController::FillChain(int count) {
    for (int i = 0; i < count; ++i) {
        std::size_t before = listShowTerrain.size();
        AddNewTerrain(true);
        // Nothing appended (no pool, or the bonus list ran out): more tries would append nothing either.
        if (listShowTerrain.size() == before) break;
    }
}

// ---- Appending -------------------------------------------------------------------------------------

int TerrainController::FindVariant(const std::vector<ObjectHandle>& pool, const std::string& code, int k) const {
    // A shown instance is already in use on the street, and taking it again would move it away
    // from its place in the chain.
    auto matches = [&](int i) {
        engine::SceneObject* obj = pool[i].get();
        if (!obj || obj->shownSelf()) return false;
        auto* info = obj->get<TerrainInformation>();
        return info && info->codeTerrain == code;
    };
    const int count = static_cast<int>(pool.size());
    // Instances of earlier slots are tried first. With k = 10 and maxShowTerrainFront = 4 the two
    // loops cover 0 to 9 and then 14 onwards, so slots 10 to 13, which are due now or next, keep
    // their own segments.
    for (int i = 0; i < k && i < count; ++i)
        if (matches(i)) return i;
    for (int i = maxShowTerrainFront + k; i < count; ++i)
        if (matches(i)) return i;
    return -1;
}

// Gives an index into the slot's variant codes, or -1 to keep the slot's own segment. While
// listCodeTerrain has text, each call uses up its first code and draws nothing at random:
// "A01;B02" yields A01 and leaves "B02".
int TerrainController::PickVariant(const TerrainInformation& slot) {
    const std::vector<std::string>& ran = slot.listTerrainRan;
    int pick = -1;
    if (!listCodeTerrain.empty()) {
        std::size_t cut = listCodeTerrain.find(';');
        // This view points into listCodeTerrain itself, so the comparison has to finish before the
        // erase below.
        std::string_view first(listCodeTerrain.data(), cut == std::string::npos ? listCodeTerrain.size() : cut);
        for (int i = 0; i < static_cast<int>(ran.size()); ++i)
            if (ran[i] == first) {
                pick = i;
                break;
            }
        // The code is used up even when no variant matches it, which keeps the remaining codes in
        // step with the slots that follow.
        listCodeTerrain.erase(0, cut == std::string::npos ? std::string::npos : cut + 1);
        return pick;
    }
    // The draw is 0 to 99, so percentRan = 30 passes for 30 of the 100 values, 0 for none and 100
    // for all.
    int r = engine::random::range(0, 100);
    if (!ran.empty() && r < slot.percentRan) pick = engine::random::range(0, static_cast<int>(ran.size()));
    return pick;
}

void TerrainController::AddNewTerrain(bool handleSafe) {
    if (!FindPool()) return;
    const std::vector<ObjectHandle>* instances = SceneInstances();
    if (!instances) return;
    const int count = static_cast<int>(instances->size());

    // Slots count down on the backwards road, so a value below zero means slot 0 has been placed.
    if (runCodeTerrain < 0) {
        // The backwards bonus road has used its whole list: turn round and run it forwards.
        runCodeTerrain = static_cast<int>(listShowTerrain.size());
        // Backwards, the newest segment has the lowest z; forwards, new ones join at the highest.
        // Reversing puts the right neighbour at the back of the list. If slots 3, 2, 1, 0 remain,
        // they become 0, 1, 2, 3 and the next slot is the list size, 4.
        std::reverse(listShowTerrain.begin(), listShowTerrain.end());
        // A speed step still waiting would otherwise be added on top of the restored speed.
        cancelCall("UpdateSpeedBack");
        Modules::speedGame = oldSpeedGame;
        Modules::startBonusRoad = true;
        // Direction and slot are both valid for forward running by now, so the nested call takes
        // the ordinary path and does not come back here.
        runFront = 1;
        AddNewTerrain(handleSafe);
        Modules::ShowMessageBonusRoad(2);
        return;
    }
    // A bonus road ends with its list and appends nothing more, while an ordinary scene starts
    // again at slot 0.
    if (runCodeTerrain >= count) {
        if (Modules::useBonus) return;
        runCodeTerrain = 0;
    }
    // The guided run repeats only the first maxShowTerrainFront slots, 0 to 3 with the default of
    // 4.
    if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;

    const int slot = runCodeTerrain;
    int k = slot;
    // Variants are chosen only when running forwards; the backwards road shows each slot's own
    // instance.
    if (runFront >= 1) {
        if (TerrainInformation* slotInfo = Info((*instances)[slot])) {
            int pick = PickVariant(*slotInfo);
            if (pick >= 0) {
                int found = FindVariant(*instances, slotInfo->listTerrainRan[pick], slot);
                // The first segment of a new chain is where the menu shows the hero and the run
                // starts: a variant that may not stand there (three fences across the street) keeps
                // the slot's own segment.
                TerrainInformation* variant = found >= 0 ? Info((*instances)[found]) : nullptr;
                if (variant && (!standingSegment_ || variant->supportMenu)) k = found;
            }
        }
    }

    engine::SceneObject* segment = (*instances)[k].get();
    TerrainInformation* info = segment ? segment->get<TerrainInformation>() : nullptr;
    if (segment && info) {
        // The first segment of a chain takes the stored position. Later ones touch their
        // neighbour: with the newest at z = 10 and length 20, a new segment of length 30 goes to
        // 10 + 10 + 15 = 35 forwards, or 10 - 10 - 15 = -15 backwards.
        float z = pointCodeTerrain;
        if (!listShowTerrain.empty()) {
            engine::SceneObject* newest = listShowTerrain.back().get();
            TerrainInformation* newestInfo = Info(listShowTerrain.back());
            if (newest && newestInfo)
                z = newest->position().z + runFront * 0.5f * newestInfo->lengthTerrain +
                    runFront * 0.5f * info->lengthTerrain;
        }
        segment->setPosition(engine::Vec3(0, 0, z));
        segment->setShown(true);
        info->Restart(handleSafe);
        listShowTerrain.emplace_back(segment);
    }
    // The slot moves on even if its instance could not be used, so the next call does not try the
    // same one again.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
}

// ---- Runs, scenes and the bonus road ---------------------------------------------------------------

void TerrainController::ResetTerrain() {
    // Timers of an earlier run are dropped before anything else, so they cannot alter the speed of
    // this one.
    cancelCall("UpdateSpeedBack");
    cancelCall("UpdateSpeedMap");
    oldIndexScenesNow = -1;
    if (auto* city = Modules::panelFakeCity.get()) city->setShown(true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    runFront = 1;
    FindPool();
    // A stored resume point that names no scene of this pool (an older or edited profile) starts
    // from the top of the first ordinary scene instead of leaving the street empty.
    if (!SceneInstances()) {
        indexScenesNow = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
        runCodeTerrain = 0;
        pointCodeTerrain = 0;
        listCodeTerrain.clear();
    }
    // A negative position would be read as the end of a backwards bonus road.
    if (runCodeTerrain < 0) runCodeTerrain = 0;
    ClearChain();
    // The first segment's objects are ready at once: the menu shows them.
    standingSegment_ = true;
    // Passing false makes the segment restore its objects within this call instead of over later
    // frames.
    AddNewTerrain(false);
    standingSegment_ = false;
    // One segment is already placed, so a count of 4 needs three more. These may use variants
    // without menu support, since standingSegment_ is off again.
    FillChain(maxShowTerrainFront - 1);
    callAfter("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
}

void TerrainController::SetNewScene(int indexScene) {
    const int sceneAtCall = indexScenesNow;
    if (auto* city = Modules::panelFakeCity.get()) city->setShown(true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    runFront = 1;
    ClearChain();
    int next = indexScene;
    // A scene set aside by SetBonusScene wins over the argument and is used up here, so the street
    // returns to where the bonus interrupted it.
    if (oldIndexScenesNow != -1) {
        next = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    if (next < 0) {
        // The random change insists on another scene; with fewer than two it keeps the one it has.
        bool another = false;
        // The redraw loop below can end only if some listed scene differs from the current one.
        // With scenes 0 and 1 and scene 0 running, it draws until it gets 1.
        for (int s : listIndexScenesNormal) another = another || s != sceneAtCall;
        next = sceneAtCall;
        while (another && next == sceneAtCall)
            next = listIndexScenesNormal[engine::random::range(0, static_cast<int>(listIndexScenesNormal.size()))];
    }
    indexScenesNow = next;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    FillChain(maxShowTerrainFront);
}

void TerrainController::SetBonusScene() {
    if (auto* city = Modules::panelFakeCity.get()) city->setShown(false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // The speed is saved before it is set to zero; AddNewTerrain puts it back when the road turns
    // round.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    ClearChain();
    // Must come before the bonus scene is chosen, or the way back to the ordinary scene would be
    // lost.
    oldIndexScenesNow = indexScenesNow;
    if (!listIndexScenesBonus.empty())
        indexScenesNow = listIndexScenesBonus[engine::random::range(0, static_cast<int>(listIndexScenesBonus.size()))];
    pointCodeTerrain = 0;
    const std::vector<ObjectHandle>* instances = SceneInstances();
    // The bonus list is played from its end. With 20 instances and five segments to show, the fill
    // takes slots 19 to 15 and leaves 14 as the next.
    runCodeTerrain = instances ? static_cast<int>(instances->size()) - 1 : 0;
    listCodeTerrain.clear();
    FillChain(maxShowTerrainBack);
    // The speed stays at 0 until this first call, which gives the wait before the road starts to
    // move.
    callAfter("UpdateSpeedBack", Modules::timeShowChest, [this] { UpdateSpeedBack(); });
}

// Raises the speed every quarter second until it reaches the top. From 0, thirteen steps give
// 9.75, which is still below 10, so a fourteenth gives 10.5 and the timer ends there.
void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += kBonusSpeedStep;
    if (Modules::speedGame < kBonusSpeedTop)
        callAfter("UpdateSpeedBack", kBonusSpeedInterval, [this] { UpdateSpeedBack(); });
}

void TerrainController::UpdateSpeedMap() {
    // Going over the maximum sets the speed to it and ends the timer. Outside play the timer keeps
    // running without adding speed, so the increase carries on when play returns.
    if (Modules::statusGame == StatusGame::play && Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        return;
    }
    if (Modules::statusGame == StatusGame::play) Modules::speedGame += stepSpeedMove;
    callAfter("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
}

// ---- Each frame ------------------------------------------------------------------------------------

void TerrainController::MoveChain(float dz) {
    for (const ObjectHandle& seg : listShowTerrain)
        if (auto* obj = seg.get()) obj->translate(engine::Vec3(0, 0, dz));
}

void TerrainController::PushGameOver() {
    if (listShowTerrain.empty() || !listShowTerrain.front()) return;
    // The starting z is recorded once, and getPointFirst keeps later frames from overwriting it.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = listShowTerrain.front()->position().z;
    }
    MoveChain(speedEffect);
    // With the default step of 0.25 and distance of 3, twelve pushes from z = 0 reach exactly 3,
    // which is not enough; the thirteenth sets the flag that stops the pushing.
    if (listShowTerrain.front()->position().z > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

// Handles at most one segment per call and needs a chain that is not empty, which onAfterFrame
// checks first.
void TerrainController::RecycleOne() {
    if (runFront >= 1) {
        engine::SceneObject* oldest = listShowTerrain.front().get();
        TerrainInformation* info = Info(listShowTerrain.front());
        if (!oldest || !info) return;
        // The whole segment must be destanShowMore behind z = 0. With length 20 and the default 15
        // it goes once its centre is at -25 or less, its far end then being at -15.
        if (oldest->position().z > -0.5f * info->lengthTerrain - destanShowMore) return;
        oldest->setShown(false);
    } else {
        engine::SceneObject* newest = listShowTerrain.back().get();
        // Backwards the chain moves towards higher z, so the newest segment coming within
        // destanShowMore of z = 0 is the sign that another is needed behind it.
        if (!newest || newest->position().z < -destanShowMore) return;
        if (auto* oldest = listShowTerrain.front().get()) oldest->setShown(false);
    }
    // The old entry leaves before the append, because AddNewTerrain takes the list size as the
    // next slot when the bonus road turns.
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

void TerrainController::UpdateScore(float step) {
    if (Modules::gameGuide == "YES" || runFront < 0) return;
    Modules::scorePlayer += step * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    int shown = static_cast<int>(std::nearbyint(Modules::scorePlayer));
    // The exact score keeps growing by fractions; the text is rebuilt only when the rounded number
    // changes.
    if (shown == shownScore_) return;
    if (auto* text = Modules::textScorePlay.get()) {
        text->text = FormatScore(Modules::scorePlayer);
        // Remembered only after a real write, so a text object that appears later still gets the
        // current score.
        shownScore_ = shown;
    }
}

void TerrainController::UpdateNextRival() {
    engine::SceneObject* panel = Modules::panelHighScoreNow.get();
    if (!panel || !panel->shown()) return;
    float remaining = Modules::totalScoreNow - Modules::scorePlayer;
    // While the player is behind, the panel shows the points still missing; the code below runs
    // once the target is reached or passed.
    if (Modules::scorePlayer < Modules::totalScoreNow) {
        if (auto* text = Modules::textHighScore.get()) {
            char buf[24];
            std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(static_cast<double>(remaining)));
            if (text->text != buf) text->text = buf;
        }
        return;
    }
    engine::SceneObject* avatarObj = Modules::GetChildGameObject(panel, "Avatar");
    engine::SceneObject* nameObj = Modules::GetChildGameObject(panel, "TextHighScore");
    engine::UiImage* avatar = avatarObj ? avatarObj->get<engine::UiImage>() : nullptr;
    engine::UiText* name = nameObj ? nameObj->get<engine::UiText>() : nullptr;
    // Taken before the panel is changed, so the effect shows the rival just passed and not the
    // next one.
    std::shared_ptr<const engine::Sprite> sprite = avatar ? avatar->sprite : nullptr;
    // With no rivals listed, the target passed was the last one: the effect carries the text of
    // the current language, or none if the language index is out of range.
    if (Modules::fbHighScore.empty()) {
        const auto& texts = AllLanguages::playHighScore;
        int lang = Modules::indexLanguage;
        CreateEffectAvatar(sprite, lang >= 0 && lang < static_cast<int>(texts.size()) ? texts[lang] : "");
        panel->setShown(false);
        return;
    }
    CreateEffectAvatar(sprite, name ? name->text : "");
    const std::size_t n = Modules::fbHighScore.size();
    // The last entry is the rival just passed and the one before it is next. For scores 900, 500,
    // 200, passing 200 makes 500 the target and the pop below removes 200.
    if (n < 2) {
        panel->setShown(false);
    } else {
        // The passed rival's picture is replaced at once, so it does not stay beside the new name
        // while a download runs or if LoadImage turns the request down.
        if (avatar) avatar->sprite = Modules::iconAvatarNull;
        if (Modules::fbAvatarEnemy.size() >= 2) LoadImage(Modules::fbAvatarEnemy[Modules::fbAvatarEnemy.size() - 2]);
        if (name && Modules::fbNameEnemy.size() >= 2) name->text = UpperCaseName(Modules::fbNameEnemy[Modules::fbNameEnemy.size() - 2]);
        Modules::totalScoreNow = Modules::fbHighScore[n - 2];
    }
    // The pops follow the reads above, which count from the end. Names and avatars have their own
    // checks because their lists may be shorter than the scores.
    Modules::fbHighScore.pop_back();
    if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
    if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
}

void TerrainController::onAfterFrame() {
    if (Modules::statusGame == StatusGame::over && !Modules::runGameOverEffect) PushGameOver();
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return;
    // The street stands still while the bonus banner is shown, until runAffterDownBonus is set.
    if (auto* banner = Modules::panelBGEffectBonus.get(); banner && banner->shown() && !Modules::runAffterDownBonus)
        return;
    if (listShowTerrain.empty()) return;
    // The one step serves both movement and score, so points follow the distance covered at any
    // frame rate.
    float step = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * engine::deltaTime();
    MoveChain(-static_cast<float>(runFront) * step);
    RecycleOne();
    UpdateScore(step);
    UpdateNextRival();
}

// ---- Rival effect and avatar -----------------------------------------------------------------------

void TerrainController::CreateEffectAvatar(std::shared_ptr<const engine::Sprite> newSprite,
                                           const std::string& newName) {
    // No effect yet (time 0) is no reason to hold back the first one of the session.
    if (oldTimeEffect > 0 && Now() - oldTimeEffect < kRivalEffectGap) return;
    oldTimeEffect = Now();
    engine::SceneObject* tpl = effectAvatar.get();
    if (!tpl) return;
    engine::SceneObject& made =
        engine::runtime().copy(*tpl, nullptr, engine::Vec3::zero(), engine::Quat::identity());
    if (auto* parent = containEffectAvatar.get()) made.setParent(parent, true);
    if (auto* a = Modules::GetChildGameObject(&made, "Avatar"))
        if (auto* image = a->get<engine::UiImage>()) image->sprite = std::move(newSprite);
    if (auto* t = Modules::GetChildGameObject(&made, "TextHighScore"))
        if (auto* text = t->get<engine::UiText>()) text->text = newName;
    // Each copy is given its end here, one second on, so no list of running effects is kept.
    made.destroy(kRivalEffectLife);
}

// A request within 0.2 seconds of the last accepted one is dropped, not queued.
void TerrainController::LoadImage(const std::string& url) {
    // As for the rival effect: the first download of the session is never held back.
    if (oldTimeLoad > 0 && Now() - oldTimeLoad < kAvatarLoadGap) return;
    oldTimeLoad = Now();
    startRoutine(LoadRivalAvatar(url));
}

// The hero's ground height, for a run that resumes here; level ground without a hero.
float TerrainController::HeroGroundNear() const {
    engine::SceneObject* hero = Modules::mainCharacter.get();
    HeroController* controller = hero ? hero->get<HeroController>() : nullptr;
    return controller ? controller->GetGroundNear() : 0.0f;
}

// ---- Resume point ----------------------------------------------------------------------------------

void TerrainController::GetListCodeTerrainNow() {
    // Writes the shown codes oldest first, joined as "A01;B02", the form PickVariant takes apart.
    // A code must therefore not contain a semicolon.
    listCodeTerrain.clear();
    for (const ObjectHandle& seg : listShowTerrain) {
        TerrainInformation* info = Info(seg);
        if (!info) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

// Returns scene index, slot, z of the first segment and hero ground height, and leaves the
// matching codes in listCodeTerrain. Scenes outside the ordinary list give all zeros and leave
// that text as it was.
engine::Vec4 TerrainController::GetPointRunTerrain() {
    if (std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), indexScenesNow) ==
        listIndexScenesNormal.end())
        return {0, 0, 0, 0};
    const float x = static_cast<float>(indexScenesNow);
    // Steps back from the next slot to the oldest shown one: 7 - 4 = 3.
    int k = runCodeTerrain - maxShowTerrainFront;
    const float w = HeroGroundNear();
    listCodeTerrain.clear();
    const std::vector<ObjectHandle>* instances = SceneInstances();
    const int poolCount = instances ? static_cast<int>(instances->size()) : 0;
    // The chain may span the end of the list. Next slot 2 with four shown gives -2, which is slot
    // 18 in a pool of 20, or slot 2 in the guided run's loop of four.
    if (k < 0) k += Modules::gameGuide == "YES" ? maxShowTerrainFront : poolCount;

    if (listShowTerrain.size() >= 2) {
        TerrainInformation* s0 = Info(listShowTerrain[0]);
        TerrainInformation* s1 = Info(listShowTerrain[1]);
        // The exact place can be kept only if the first segment supports the menu and the second
        // does too or is far enough ahead. With length 20 and the default 15, far enough means a
        // centre at z = 25 or more.
        bool s0Menu = s0 && s0->supportMenu;
        bool s1Clear = s1 && (s1->supportMenu ||
                              listShowTerrain[1]->position().z >= 0.5f * s1->lengthTerrain + destanShowMore);
        if (!(s0Menu && s1Clear)) {
            // The first segment is fit to stand on but the second is too close, so the same chain
            // is kept and starts again from z = 0.
            if (s0Menu) {
                GetListCodeTerrainNow();
                return {x, static_cast<float>(k), 0, 0};
            }
            // Otherwise the nearest earlier slot that supports the menu is used, with no codes, so
            // its variants are drawn afresh. The limit by poolCount also keeps the loop from
            // running when there are no instances.
            for (int i = std::min(k, poolCount) - 1; i >= 0; --i)
                if (TerrainInformation* info = Info((*instances)[i]); info && info->supportMenu)
                    return {x, static_cast<float>(i), 0, 0};
            // No earlier slot fits; ResetTerrain reads a negative slot as 0.
            return {x, -1, 0, 0};
        }
    }
    if (engine::SceneObject* s0 = listShowTerrain.empty() ? nullptr : listShowTerrain.front().get()) {
        GetListCodeTerrainNow();
        return {x, static_cast<float>(k), s0->position().z, w};
    }
    return {x, static_cast<float>(k), 0, w};
}
