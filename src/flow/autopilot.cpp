/*
 * Plays the game on its own by queueing pointer events as a finger would, and gathers statistics
 * of the runs as it goes. Each frame first updates the statistics, then sends one waiting pointer
 * step; only with none waiting and no pointer held is a new decision made. A decision goes to
 * overlays first, then the recorder, then the most urgent screen, and steers the hero only when no
 * such screen is up. Taps and swipes just append to steps_, so a gesture plays out over the frames
 * that follow. Status changes, screen changes and taps all restart screenSince_, the clock behind
 * the pauses between taps.
 */
#include "flow/autopilot.h"

#include <algorithm>
#include <cmath>

#include "character/hero_controller.h"
#include "flow/autopilot_sight.h"
#include "platform/core/random.h"
#include "flow/page_main_game.h"
#include "online/run_effect_view_enemy.h"
#include "monetisation/cooldown_box.h"
#include "platform/services/test_ad_screen.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "progression/button_item_buy.h"

namespace {

constexpr int kPointer = 1;

bool Shown(const ObjectHandle& h) { return h && h->shown(); }

// The menu's free-reward box that is open, or null.
CooldownBox* ShownCooldownBox() {
    // The keys box is looked at before the skis box, so it wins if both are shown. A shown box
    // without a CooldownBox is passed over.
    PageMainGame* page = PageMainGame::Find();
    if (!page) return nullptr;
    for (const ObjectHandle* box : {&page->getKeysBox, &page->getSkisBox})
        if (Shown(*box))
            if (auto* c = (*box)->get<CooldownBox>()) return c;
    return nullptr;
}

// The save-me price of the next revival: it doubles with each one in the run.
int RevivalPrice() { return 1 << std::clamp(Modules::timeSaveMe, 0, 30); }

}  // namespace

void Autopilot::onFrame() {
    // Runs ahead of the early returns below, so a status change is noticed even in the middle of a
    // gesture.
    Track();
    engine::Input& input = runtime().input();
    if (!steps_.empty()) {
        Step s = steps_.front();
        // One step per frame: a swipe decided in frame 10 sends its down in frame 11, its move in
        // 12 and its up in 13.
        steps_.pop_front();
        switch (s.kind) {
            case Step::Kind::down: input.queuePointerDown(kPointer, s.at); break;
            case Step::Kind::move: input.queuePointerMove(kPointer, s.at); break;
            case Step::Kind::up: input.queuePointerUp(kPointer, s.at); break;
        }
        return;
    }
    if (input.pointerHeld()) return;
    Decide();
}

void Autopilot::Track() {
    const double now = runtime().time().time;
    const StatusGame status = Modules::statusGame;
    if (status != lastStatus_) {
        // Only the change from start to play opens a run. Play entered from another status carries
        // on with the figures of the current one.
        if (lastStatus_ == StatusGame::start && status == StatusGame::play) {
            ++stats.runs;
            inRun_ = true;
            runStart_ = now;
            runCoins_ = 0;
            lastTimeSaveMe_ = 0;
            // Zero means no limit: PlayRun tests for a value above zero before it lets the stamina
            // run out.
            raceStamina_ = Modules::startViewOnline ? engine::random::range(minRaceStamina, maxRaceStamina) : 0;
            recordDue_ = recordRuns;
        }
        // inRun_ stays set here, so a run that goes on after a crash can count several crashes;
        // the run closes only at the menu.
        if (status == StatusGame::over && inRun_) {
            ++stats.crashes;
            lastCrash_ = now;
            stopDue_ = recordRuns;
            shopPending_ = visitShop;  // acted on once the run's result shows
        }
        if (status == StatusGame::menu && inRun_) {
            // The run's length goes up to its last crash: started at 100, crashed at 160 and back
            // in the menu at 170, it counts 60 seconds. Comparing with runStart_ keeps a crash of
            // an earlier run out of it.
            inRun_ = false;
            // A race won ends without a crash of this hero.
            stats.runSeconds.push_back(static_cast<float>((lastCrash_ > runStart_ ? lastCrash_ : now) - runStart_));
            // The run's coins move into the running total before they are cleared. With 120 from
            // earlier runs and 30 from this one, the next run starts counting from 150.
            coinsBefore_ += runCoins_;
            runCoins_ = 0;
        }
        lastStatus_ = status;
        screenSince_ = now;
    }
    if (inRun_) {
        // Keeps the highest value seen, so a drop of the counter during the run takes nothing off
        // the statistics.
        runCoins_ = std::max(runCoins_, Modules::coinPlayer);
        stats.coins = coinsBefore_ + runCoins_;
        stats.bestScore = std::max(stats.bestScore, Modules::scorePlayer);
        if (Modules::timeSaveMe > lastTimeSaveMe_) {
            stats.revivals += Modules::timeSaveMe - lastTimeSaveMe_;
            lastTimeSaveMe_ = Modules::timeSaveMe;
        }
    }
}

// Returns true as long as an ad or the store dialog is up, even when nothing is tapped, so that
// Decide leaves the screens behind it alone. The store dialog is looked for only when there is no
// ad.
bool Autopilot::HandleOverlays() {
    engine::SceneObject* root = runtime().findRoot("TestAdScreen");
    auto* ad = root ? root->get<engine::TestAdScreen>() : nullptr;
    engine::SceneObject* store = ad ? nullptr : runtime().findRoot("StoreConfirmDialog");
    if (!ad && !store) {
        // A negative value means no overlay is up; the next one to appear then starts its own
        // pause.
        overlaySince_ = -1;
        return false;
    }
    // Scaled time stands still behind an ad; the eye's pause is measured on real time.
    const double now = runtime().time().realTime;
    if (overlaySince_ < 0) overlaySince_ = now;
    if (now - overlaySince_ < 0.5) return true;
    if (store) {
        TapNamed(store, "ButtonCancel");  // nothing is bought with money
    } else if (ad->canClose()) {
        if (ad->rewarded()) ++stats.rewardedVideos;
        TapNamed(root, "ButtonClose");
    } else if (!ad->rewarded()) {
        // A rewarded ad that cannot be closed yet matches no branch, so it is waited out and never
        // skipped.
        TapNamed(root, "ButtonSkip");
    }
    // Restarts the pause whether or not something was tapped, which limits the attempts to one
    // every half second.
    overlaySince_ = now;
    return true;
}

// Keys come before skis when both cooldowns are over. Modules::containMainGame is used unchecked,
// so call this only while it is set; the menu branch of Decide has already found it shown.
engine::SceneObject* Autopilot::DueRewardButton() const {
    PageMainGame* page = PageMainGame::Find();
    if (!page) return nullptr;
    for (auto [box, button] : {std::pair{page->getKeysBox.get(), "AddKeys"}, std::pair{page->getSkisBox.get(), "AddSkis"}}) {
        auto* cooldown = box ? box->get<CooldownBox>() : nullptr;
        if (cooldown && cooldown->CooldownOver()) return Modules::containMainGame->findDescendant(button);
    }
    return nullptr;
}

// Measured on game time, so the pause does not advance while scaled time stands still.
bool Autopilot::Settled(float seconds) const { return runtime().time().time - screenSince_ >= seconds; }

void Autopilot::Decide() {
    if (HandleOverlays()) return;
    if (!rateBox_)
        if (PageMainGame* page = PageMainGame::Find()) rateBox_ = page->rateBox;
    if (TapRecorder()) return;
    // Screens that wait for a tap, the most urgent first. Each is entered once; the pause lets its
    // opening animation end as a player's eye would.
    std::string screen;
    if (Shown(Modules::mesSaveMeBox)) screen = "saveMe";
    else if (Shown(Modules::mesNotEnoughKey)) screen = "buyKeys";
    else if (Shown(Modules::bonusFirstBox)) screen = "bonusFirst";
    else if (Shown(Modules::resultOnlineBox)) screen = "raceResult";
    else if (Shown(Modules::containHighScore)) screen = "highScore";
    else if (Shown(Modules::containOpenBox)) screen = "openBox";
    else if (Shown(Modules::containShopItem)) screen = "shop";
    else if (Shown(Modules::containAchievement)) screen = "rankings";
    else if (rateBox_ && rateBox_->shown()) screen = "rate";
    else if (ShownCooldownBox()) screen = "freeReward";
    else if (Modules::statusGame == StatusGame::menu && Shown(Modules::containMainGame)) screen = "menu";
    // The empty name counts as a screen too: going from a box back to plain play restarts the
    // pause, and the same box opening later is treated as new.
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        screenSince_ = runtime().time().time;
    }

    if (screen == "saveMe") {
        // Both the limit per run and the price must allow it. The first three revivals cost 1, 2
        // and 4 keys, so with timeSaveMe at 2 and 3 keys left the offer is declined.
        const bool pay = Modules::timeSaveMe < maxRevivalsPerRun && Modules::totalKey >= RevivalPrice();
        if (pay && Settled(0.4f)) TapNamed(Modules::mesSaveMeBox.get(), "ButtonSaveMe");
        else if (!pay && Settled(0.8f)) TapNamed(Modules::mesSaveMeBox.get(), "Outside", {0.5f, 0.06f});  // below the panel
        return;
    }
    if (screen == "buyKeys") {
        if (Settled(0.4f)) TapNamed(Modules::mesNotEnoughKey.get(), "ButtonCancel");
        return;
    }
    if (screen == "raceResult") {
        // The result box stays up for many frames, but the race may be counted only once. The flag
        // is cleared further down, when a decision gets past this branch with another screen or
        // none.
        if (!raceResultSeen_) {
            raceResultSeen_ = true;
            ++stats.races;
            // A missing panel counts as a loss.
            const auto* panel = Modules::panelViewEnemy ? Modules::panelViewEnemy->get<RunEffectViewEnemy>() : nullptr;
            if (panel && panel->mesWin) ++stats.raceWins;
            else ++stats.raceLosses;
        }
        if (Settled(1.0f)) TapNamed(Modules::resultOnlineBox.get(), "ButtonOkay");
        return;
    }
    raceResultSeen_ = false;
    if (screen == "bonusFirst") {
        if (Settled(0.5f)) TapNamed(Modules::bonusFirstBox.get(), "ButtonClose");
        return;
    }
    if (screen == "openBox") {
        // One tap opens the box, the next (once the prize shows) goes on.
        if (Settled(menuPause)) TapNamed(Modules::containOpenBox.get(), "TapArea");
        return;
    }
    if (screen == "shop") {
        if (Settled(menuPause)) ShopStep();
        return;
    }
    if (screen == "highScore" || screen == "rankings") {
        engine::SceneObject* page = screen == "highScore" ? Modules::containHighScore.get() : Modules::containAchievement.get();
        // With coins to spend the way to the shop is through the menu.
        if (shopPending_ && !ShopWorthVisiting()) shopPending_ = false;
        const char* first = shopPending_ ? "ButtonHome" : "ButtonPlay";
        const char* second = shopPending_ ? "ButtonPlay" : "ButtonHome";
        // TapNamed returns false when the button is missing or hidden, and only then is the other
        // one tried.
        if (Settled(menuPause) && !TapNamed(page, first)) TapNamed(page, second);
        return;
    }
    if (screen == "rate") {
        if (Settled(0.5f)) TapNamed(rateBox_.get(), "ButtonClose");
        return;
    }
    if (screen == "freeReward") {
        // Not null here: the screen got its name from the same check earlier in this call.
        CooldownBox* box = ShownCooldownBox();
        if (Settled(0.5f)) TapNamed(box->object(), box->allowClick ? "ButtonViewAds" : "ButtonClose");
        return;
    }
    if (screen == "menu") {
        PageMainGame* page = PageMainGame::Find();
        // Racing: ONLINE, then wait in the matchmaking box until the race starts the run.
        if (!Settled(menuPause) || (page && Shown(page->findOpponentsBox))) return;
        // The tap comes last in the condition, so the visit is counted and its progress reset only
        // if the Shop button could really be tapped.
        if (shopPending_ && ShopWorthVisiting() && TapNamed(Modules::containMainGame.get(), "Shop")) {
            shopPending_ = false;
            boxBought_ = upgradesDone_ = false;
            shopScrolls_ = 0;
            ++stats.shopVisits;
            return;
        }
        // Dropped when the shop is not worth it or its button cannot be tapped, so the menu moves
        // on to a reward or the next run.
        shopPending_ = false;
        if (engine::SceneObject* free = DueRewardButton()) TapNamed(free, free->name());
        else TapNamed(Modules::containMainGame.get(), race ? "Online" : "TapToPlay");
        return;
    }
    if (Modules::statusGame == StatusGame::play) PlayRun();
}

void Autopilot::PlayRun() {
    HeroController* hero = HeroController::Main();
    engine::SceneObject* heroObject = Modules::mainCharacter.get();
    if (!hero || !heroObject) return;
    if (Modules::gameGuide == "YES") {
        FollowGuide();
        return;
    }
    const double now = runtime().time().time;
    if (now < cooldownUntil_) return;
    // Past its stamina in a race the hero is no longer steered and runs on without swipes.
    if (raceStamina_ > 0 && Modules::startViewOnline && now - runStart_ > raceStamina_) return;

    const StreetAhead ahead = LookAhead(heroObject->position(), lookRange);
    // Besides restarting the hero, this return keeps the divisions by speed below away from zero.
    if (ahead.speed < 1.0f) {
        // Brought to a halt (a slowing bump): a jump gets the hero going again, as a player finds out.
        Swipe({0, 1});
        cooldownUntil_ = now + 0.5;
        return;
    }
    const float speed = ahead.speed;
    const int lane = std::clamp(hero->numberLaneNew, -1, 1);
    const LaneThreat& here = ahead.lane(lane);
    // Distances become times so that the leads hold at any speed: 9 units at 30 units a second
    // leave 0.3 seconds.
    const float seconds = here.distance / speed;

    if (here.kind == LaneThreat::Kind::jump && seconds < jumpLead) {
        Swipe({0, 1});
        cooldownUntil_ = now + 0.25;
        return;
    }
    if (here.kind == LaneThreat::Kind::duck && seconds < duckLead) {
        Swipe({0, -1});
        cooldownUntil_ = now + 0.25;
        return;
    }
    if (here.blockDistance / speed < dodgeLead) {
        // The neighbour that stays open longest; a jump or a duck there is still a way through.
        int best = lane;
        float bestClear = here.blockDistance;
        for (int side : {-1, 1}) {
            const int next = lane + side;
            if (next < -1 || next > 1) continue;
            const float clear = ahead.lane(next).blockDistance;
            // A neighbour must be more than one unit better, so near ties cause no lane change.
            // From the middle, blocked at 10, a left lane blocked at 10.5 is refused and a right
            // lane blocked at 25 is taken.
            if (clear > bestClear + 1.0f) {
                best = next;
                bestClear = clear;
            }
        }
        if (best == lane && lane == 0) return;  // both neighbours as bad: keep the lane and hope for a gap
        if (best == lane) best = 0;             // from an edge lane, the middle leads on to the other side
        Swipe({static_cast<float>(best - lane), 0});
        cooldownUntil_ = now + 0.2;
    }
}

void Autopilot::FollowGuide() {
    const double now = runtime().time().time;
    if (now < cooldownUntil_) return;
    // Shared with PlayRun, so steering also waits after the last guide gesture. The same gesture
    // is repeated every 0.6 seconds until stepGuide changes.
    cooldownUntil_ = now + 0.6;
    switch (Modules::stepGuide) {
        case 0: Swipe({-1, 0}); break;
        case 1: Swipe({1, 0}); break;
        case 2: Swipe({0, 1}); break;
        case 3: Swipe({0, -1}); break;
        case 4: DoubleTap(); break;
        default: TapHeadStart(); break;  // the last step asks for the head start
    }
}

bool Autopilot::TapRecorder() {
    PageMainGame* page = PageMainGame::Find();
    if (!page || (!recordDue_ && !stopDue_)) return false;
    // Stopping goes first and clears both requests, so a start still pending from the run that
    // just crashed is not carried out afterwards.
    if (stopDue_) {
        stopDue_ = recordDue_ = false;
        // The crash may already have stopped it.
        return page->statusRecord != 0 && TapNamed(page->containUIPlay.get(), "ButtonStopRecord");
    }
    if (Modules::statusGame != StatusGame::play) return false;
    // Cleared before the tap, so there is one attempt per run even if the button is not there.
    recordDue_ = false;
    return TapNamed(page->containUIPlay.get(), "ButtonRecord");
}

void Autopilot::TapHeadStart() {
    engine::SceneObject* container = Modules::containButtonBuy.get();
    if (!container) return;
    for (engine::SceneObject* button : container->children())
        if (ButtonItemBuy::CodeOf(button) == "headStart") {
            TapNamed(button, button->name());
            return;
        }
}

// Taps a point inside the named object, which may be root itself, and returns false with nothing
// queued if it is missing, hidden or has no rectangle. `where` is a fraction of that rectangle:
// {0.5, 0.06} on one of 1000 by 2000 pixels at the origin gives (500, 120).
bool Autopilot::TapNamed(engine::SceneObject* root, const std::string& name, engine::Vec2 where) {
    if (!root) return false;
    engine::SceneObject* target = root->name() == name ? root : root->findDescendant(name);
    if (!target || !target->shown()) return false;
    auto* rect = target->get<engine::UiRect>();
    if (!rect) return false;
    // Layouts are brought up to date before the rectangle is read, or the tap could land where the
    // button used to be.
    if (auto* ui = runtime().findSystem<engine::UiSystem>()) ui->rebuildLayouts();
    const engine::UiRectF r = rect->rectInPixels();
    Tap({r.min.x + r.size.x * where.x, r.min.y + r.size.y * where.y});
    screenSince_ = runtime().time().time;  // one tap, then give the screen time to answer
    return true;
}

void Autopilot::Tap(engine::Vec2 pixel) {
    steps_.push_back({Step::Kind::down, pixel});
    steps_.push_back({Step::Kind::up, pixel});
}

// Positive y is up. On a screen of 1000 by 2000 starting at (500, 840), {1, 0} ends at (750, 840)
// and {0, 1} at (500, 1240).
void Autopilot::Swipe(engine::Vec2 direction) {
    const engine::Vec2 screen = runtime().input().screenSize();
    const engine::Vec2 from = FreeSpot();
    // A quarter of the screen: well past the page's threshold at any size.
    const engine::Vec2 to{from.x + direction.x * screen.x * 0.25f, from.y + direction.y * screen.y * 0.2f};
    steps_.push_back({Step::Kind::down, from});
    steps_.push_back({Step::Kind::move, to});
    steps_.push_back({Step::Kind::up, to});
}

void Autopilot::DoubleTap() {
    // Looked up once, so both taps land on the same spot.
    const engine::Vec2 at = FreeSpot();
    steps_.push_back({Step::Kind::down, at});
    steps_.push_back({Step::Kind::up, at});
    steps_.push_back({Step::Kind::down, at});
    steps_.push_back({Step::Kind::up, at});
}

engine::Vec2 Autopilot::FreeSpot() const {
    const engine::Vec2 screen = runtime().input().screenSize();
    auto* ui = runtime().findSystem<engine::UiSystem>();
    // Presses that start on a UI graphic belong to the UI, not to the touch surface.
    for (float y : {0.42f, 0.55f, 0.32f, 0.65f})
        for (float x : {0.5f, 0.35f, 0.65f}) {
            const engine::Vec2 p{screen.x * x, screen.y * y};
            if (!ui || !ui->graphicAt(p)) return p;
        }
    // With all twelve points covered, the first choice is used anyway, so a gesture always has a
    // start.
    return {screen.x * 0.5f, screen.y * 0.42f};
}
