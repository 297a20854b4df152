/*
 * Plays out a race's end in two steps. StartView records the outcome once: it updates the counters
 * in Modules, picks the milestone coins and title, and fires the win or lose trigger. HideEffect,
 * reached through the message of that name, reads the stored mesWin, stringTitle and bonusCoins to
 * open the result screen. ResetView must come before each new race, because it clears statusRun,
 * which otherwise makes StartView return at once.
 */
#include "online/run_effect_view_enemy.h"

#include "character/hero_controller.h"
#include "flow/local_text.h"
#include "flow/page_main_game.h"
#include "online/color_bg_win_lose.h"
#include "online/message_result_online.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {

// Wins are counted while the total is at most this, so the last one counted takes it from 99 to
// 100.
constexpr int kMaxCountedWins = 99;

// Only the first '?' gives way to the number; a text without one comes back unchanged.
std::string Replaced(std::string text, const std::string& number) {
    const auto at = text.find('?');
    if (at != std::string::npos) text.replace(at, 1, number);
    return text;
}

}  // namespace

// A jump over unpaid milestones pays them together: at 30 wins, bonusWin 0 gives 1000 + 5000 +
// 10000 = 16000, bonusWin 1 gives 15000 and bonusWin 2 gives 10000. With nothing to pay, bonusWin
// comes back unchanged.
RunEffectViewEnemy::Milestone RunEffectViewEnemy::Ladder(int totalWin, int bonusWin) {
    if (totalWin >= 30) {
        static constexpr int kPays[] = {16000, 15000, 10000, 0};
        // The range check keeps a milestone outside 0 to 3 from indexing past kPays.
        const int coins = bonusWin >= 0 && bonusWin <= 3 ? kPays[bonusWin] : 0;
        if (coins > 0) return {coins, 3, "30"};
        return {0, bonusWin, ""};
    }
    if (totalWin >= 10) {
        const int coins = bonusWin == 0 ? 6000 : bonusWin == 1 ? 5000 : 0;
        if (coins > 0) return {coins, 2, "10"};
        return {0, bonusWin, ""};
    }
    if (totalWin >= 3 && bonusWin == 0) return {1000, 1, "3"};
    return {0, bonusWin, ""};
}

// The other triggers are reset first, so one left pending cannot start its animation after the new
// one.
void RunEffectViewEnemy::Trigger(const char* set, const char* resetA, const char* resetB) {
    engine::SceneObject* ani = myAni ? myAni.get() : object();
    auto* sm = ani ? ani->get<engine::AnimationStateMachine>() : nullptr;
    if (!sm) return;
    if (resetA) sm->resetTrigger(resetA);
    if (resetB) sm->resetTrigger(resetB);
    if (set) sm->setTrigger(set);
}

void RunEffectViewEnemy::ResetView() {
    if (auto* avatar = avatarEnemy.get())
        avatar->sprite = Modules::fbEnemyAvatar ? Modules::fbEnemyAvatar : Modules::iconAvatarNull;
    Trigger("TriClose", "TriWin", "TriLose");
    if (auto* check = imageCheck.get()) check->sprite = nullptr;
    if (engine::SceneObject* loading = imageLoading.get()) loading->setShown(true);
    if (auto* text = textMessage.get()) text->text.clear();
    statusRun = false;
}

void RunEffectViewEnemy::StartView(bool gameWin) {
    // A second call for the same race would count it twice.
    if (statusRun) return;
    statusRun = true;
    engine::logLine(gameWin ? "race won" : "race lost");
    if (engine::SceneObject* loading = imageLoading.get()) loading->setShown(false);
    engine::UiText* text = textMessage.get();
    if (gameWin) {
        Trigger("TriWin", "TriLose", "TriClose");
        if (text) {
            text->text = "YOU\nWIN";
            text->color = colorWin;
        }
        Modules::winNow += 1;
        mesWin = true;
        stringTitle.clear();
        bonusCoins = 0;
        if (Modules::totalWin <= kMaxCountedWins) {
            Modules::totalWin += 1;
            // The ladder gets the raised total: the win that takes totalWin from 9 to 10 with
            // bonusWin 1 pays 5000 and sets bonusWin to 2.
            const Milestone paid = Ladder(Modules::totalWin, Modules::bonusWin);
            if (paid.coins > 0) {
                bonusCoins = paid.coins;
                Modules::bonusWin = paid.bonusWin;
                stringTitle = Replaced(LocalText(AllLanguages::playWinXTimes), paid.times);
            }
            Modules::SaveBonusWinFirst();
        }
    } else {
        Trigger("TriLose", "TriWin", "TriClose");
        if (text) {
            text->text = "YOU\nLOSE";
            text->color = colorLose;
        }
        Modules::loseNow += 1;
        mesWin = false;
    }
    Modules::PlayAudioClipFree(audioEffect, false);
}

void RunEffectViewEnemy::HideEffect() {
    if (object()) object()->setShown(false);
    if (engine::SceneObject* rival = Modules::panelHighScoreNow.get()) rival->setShown(true);
    PageMainGame* page = PageMainGame::Find();
    if (mesWin)
        if (HeroController* hero = HeroController::Main()) hero->SetStopGame();
    if (page && page->containUIPlay) page->containUIPlay->setShown(false);
    // A loss passes blanks because StartView leaves the title and coins of an earlier win in
    // place.
    if (mesWin) Modules::ShowMessageWinLose(0, stringTitle, bonusCoins);
    else Modules::ShowMessageWinLose(1, "", 0);

    engine::SceneObject* parent = Modules::parentResultOnline.get();
    // The figure of the previous race goes first, even when no new model is found, so figures
    // don't pile up on the stage.
    if (engine::SceneObject* old = modelResultOnline.get()) old->destroy();
    modelResultOnline = nullptr;
    HeroController* hero = HeroController::Main();
    engine::SceneObject* model = hero ? (mesWin ? hero->modelIdelWin.get() : hero->modelIdelLose.get()) : nullptr;
    engine::SceneObject* stage = modelStage ? modelStage.get() : parent;
    if (model && stage) {
        engine::SceneObject& copy = runtime().copy(*model, stage);
        copy.setLocalPosition({0, 0, 0});
        copy.setLocalRotation(engine::Quat::identity());
        copy.setLocalScale({1, 1, 1});
        modelResultOnline = &copy;
    }
    if (parent)
        if (auto* tint = parent->getInChildren<ColorBGWinLose>(true)) tint->SetColor(mesWin);
    if (parent) parent->setShown(true);
    if (engine::SceneObject* box = Modules::resultOnlineBox.get()) {
        box->setShown(true);
        if (auto* result = box->get<MessageResultOnline>()) result->ShowMessageBox();
    }
    Modules::startViewOnline = false;
}

bool RunEffectViewEnemy::receive(std::string_view message, const engine::MessageArg&) {
    if (message != "HideEffect") return false;
    HideEffect();
    return true;
}
