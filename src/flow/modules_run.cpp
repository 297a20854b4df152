// The shared routines of a run: reset, revival, the first-run bonus and the end of the run.
#include <algorithm>

#include "character/hero_controller.h"
#include "flow/flow_outside_calls.h"
#include "flow/list_resources_game.h"
#include "flow/run_lifecycle.h"
#include "online/load_list_enemy.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/page_navigation.h"
#include "progression/page_open_mystery_box.h"
#include "state/modules.h"
#include "world/high_items_controller.h"

namespace {

void Hide(const ObjectHandle& obj) {
    if (obj) obj->setShown(false);
}

void DestroyChildren(engine::SceneObject* parent) {
    if (!parent) return;
    std::vector<engine::SceneObject*> children = parent->children();  // destroying detaches them
    for (engine::SceneObject* child : children) child->destroy();
}

// ResetGame and RebornGame share this, so a new run and a revived one both begin with these flags
// off. A new power-up flag belongs here too.
void ClearPowerUpFlags() {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
}

// The rival list is fetched by the score-server client on the resource holder.
void StartRivalFetch() {
    ListResourcesGame* holder = Modules::listResources.get();
    if (!holder || !holder->object()) return;
    if (auto* rivals = holder->object()->get<LoadListEnemy>()) rivals->CallStart();
}

// Puts the tutorial back to step 0. Since all direct children are shown first, the buy icon is
// hidden afterwards by switching off its image component, not its object.
void ShowGuideFromStart() {
    engine::SceneObject* guide = Modules::panelGameGuide.get();
    if (!guide) return;
    Modules::stepGuide = 0;
    for (engine::SceneObject* child : guide->children()) child->setShown(true);
    if (auto* text = Modules::GetChildGameObject(guide, "TextGuide"))
        if (auto* t = text->get<engine::UiText>()) t->text = "Swipe left";
    if (auto* arrow = Modules::GetChildGameObject(guide, "ArrowGuide")) arrow->setLocalEuler({0, 0, 0});
    if (auto* icon = Modules::GetChildGameObject(guide, "IconItemBuy"))
        if (auto* image = icon->get<engine::UiImage>()) image->setEnabled(false);
}

}  // namespace

// The shift is bounded so a corrupt revival count cannot overflow it.
int SaveMePrice() { return 1 << std::clamp(Modules::timeSaveMe, 0, 30); }

// Sets the shared run state to its starting values, then refreshes what depends on it. The coins
// and score of the last run are lost here, so HandleGameOver must have added them to the totals
// before.
void Modules::ResetGame() {
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = 0.78f;
    speedAddMoreUse = 1.0f;
    timePlayer = 0;
    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    numberXpoint = 1;
    ClearPowerUpFlags();
    allowUseHoverbike = true;
    distanceEnemy = 1;
    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = 0.95f;
    oldTime = 0;
    showScorePlay = false;
    runGameOverEffect = false;
    getPointFirst = false;

    ResetMissions();
    ResetChallenge();
    Hide(panelCrackGlass);
    StartRivalFetch();
    for (const ObjectHandle* panel : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                                      &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline})
        Hide(*panel);
    if (gameGuide == "YES") ShowGuideFromStart();
    DestroyChildren(containButtonBuy.get());
    DestroyChildren(containMesItems.get());
    if (textXPointPlay) textXPointPlay->text = "x" + std::to_string(xPointPlayer);
    if (auto* items = HighItemsController::Find()) items->ResetAllItems();
    // EndStartAnimation reads this flag to tell a race from a normal run, so a race has to set it
    // after the reset.
    startViewOnline = false;
}

// Buys a revival with keys. The price doubles with each one in the same run: timeSaveMe 0 costs 1
// key, 1 costs 2 and 3 costs 8. With too few keys it returns false and nothing has changed.
bool Modules::HandleReborn() {
    int cost = SaveMePrice();
    if (totalKey < cost) return false;
    totalKey -= cost;
    SaveKey();

    HeroController* hero = HeroController::Main();
    // The hero's items are reset while the power-up flags still hold their values; RebornGame
    // clears them right after. ReStart follows once the shared state is back in play.
    if (hero) hero->ResetItemUse();
    RebornGame();
    if (hero) hero->ReStart();

    flow_calls::PlayParticles(parReborn.get());
    PlayAudioClipFree(audioParReborn, false);

    // The cleared radius grows with the speed: a rangeReborn of 10 gives 7.8 at the starting speed
    // of 0.78 and 15 at 1.5.
    if (engine::SceneObject* heroObject = mainCharacter.get())
        flow_calls::ClearAround(heroObject->position(), rangeReborn * speedGame);

    flow_calls::ChaserReStart();
    if (hero) hero->statusHero = StatusHero::run;
    return true;
}

// Keeps the score, coins, time and speedGame of the run, which ResetGame would clear. It does not
// charge keys; HandleReborn does that before calling it.
void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1.0f;
    ClearPowerUpFlags();
    distanceEnemy = 2;
    // Raising the count makes the next revival dearer, so the price of the current one has to be
    // read before this.
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = false;
    getPointFirst = false;
}

void Modules::ShowBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    // The board is added only if it is not owned yet, which keeps the list free of a second entry.
    // The coins are paid in both cases.
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    // EndRunWithoutRevival tests this value, so from now on the end of a run leads to
    // HandleGameOver instead of this reward.
    bonusFirst = 1;
    SaveBonusWinFirst();
    if (engine::SceneObject* box = bonusFirstBox.get()) {
        box->setShown(true);
        flow_calls::FireTrigger(box, "TriOpen");
    }
}

// Chooses the end of a run that is not revived: while bonusFirst is below 1 the one-time reward is
// shown, and HandleGameOver is not called from here.
void EndRunWithoutRevival() {
    if (Modules::bonusFirst >= 1)
        Modules::HandleGameOver();
    else
        Modules::ShowBonusFirst();
}

// Settles the run and opens exactly one follow-up: a new high score comes before mystery boxes,
// and the achievement page is shown when there is neither.
void Modules::HandleGameOver() {
    UpdateIndexRunTerrain();
    showScorePlay = true;
    // coinPlayer is not cleared here but in ResetGame, so a second call for the same run would add
    // its coins twice.
    totalCoin += coinPlayer;
    SaveCoin();
    // The score must be strictly higher: equalling a record of 500 with 500 goes on to the box or
    // achievement page.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        flow_calls::OpenPage(containHighScore.get());
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        engine::SceneObject* boxPage = containOpenBox.get();
        if (boxPage) boxPage->setShown(true);
        if (engine::SceneObject* main = containMainGame.get()) main->setShown(false);
        if (auto* box = page_navigation::PageOn<PageOpenMysteryBox>(boxPage)) box->CallStart();
    } else {
        flow_calls::OpenPage(containAchievement.get());
    }
}
