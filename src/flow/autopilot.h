#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/game_types.h"
#include "state/modules.h"

struct StreetAhead;

// What the autopilot has played so far.
struct AutopilotStats {
    int runs = 0;
    int crashes = 0;    // fatal crashes of the hero, revived or not
    int revivals = 0;   // save-me revivals paid
    float bestScore = 0;
    long long coins = 0;  // picked up in all runs, the running one included
    std::vector<float> runSeconds;  // play time of each finished run
    int races = 0;        // two-player races that reached a result
    int raceWins = 0;
    int raceLosses = 0;
    int rewardedVideos = 0;  // free-reward videos watched to their end
    int shopVisits = 0;
    int purchases = 0;  // taps on a shop buy button the bot could afford
};

// A bot that plays the game through the same input a player uses: it queues pointer presses, drags and
// taps on the engine's input, so the main page and the UI see nothing but touches. In a run it reads
// the street ahead lane by lane and jumps, ducks or changes lane; it follows the tutorial; it taps
// "play" on the menu, pays for a revival while it can afford one early in a run and declines
// otherwise, and takes the result page straight into the next run. It watches a free-reward video
// whenever the menu offers one, skips other ads after a glance, and never buys anything in the store.
// Between runs with coins to spend it goes through the menu to the shop (autopilot_shop.cpp), buys
// what it can afford with its coins — the coin magnet's upgrades first, then the cheapest other
// upgrade, then a mystery box, which it opens — and plays on from there.
class Autopilot : public engine::Cloneable<Autopilot> {
public:
    float lookRange = 110;        // street units read ahead
    float jumpLead = 0.30f;       // seconds before a fence at which to jump
    float duckLead = 0.28f;       // seconds before a bar at which to duck
    float dodgeLead = 1.10f;      // seconds before a blocked lane at which to change lane
    int maxRevivalsPerRun = 2;    // revivals bought per run while keys last
    float menuPause = 0.6f;       // seconds between arriving on a screen and tapping on it
    bool race = false;            // from the menu, race through ONLINE instead of tapping "play"
    // A racing bot tires: after this many seconds of a race (drawn per race) it stops steering, so
    // two bots end their race instead of running side by side for ever.
    float minRaceStamina = 8, maxRaceStamina = 40;
    bool recordRuns = false;      // taps record as each run starts and stop as it ends
    bool visitShop = true;        // spend the coins between runs

    AutopilotStats stats;

    void onFrame() override;

private:
    // One frame's worth of pointer events; a gesture is a few of them on consecutive frames.
    struct Step {
        enum class Kind { down, move, up } kind;
        engine::Vec2 at;
    };
    void Track();
    void Decide();
    void PlayRun();
    void FollowGuide();
    // Taps the named UI object under `root` at `where` within its rect (0..1); false when it is not there.
    bool TapNamed(engine::SceneObject* root, const std::string& name, engine::Vec2 where = {0.5f, 0.5f});
    void Tap(engine::Vec2 pixel);
    void Swipe(engine::Vec2 direction);
    void DoubleTap();
    void TapHeadStart();
    // The record or stop button of the play HUD, when a recording is due; true when it tapped.
    bool TapRecorder();
    engine::Vec2 FreeSpot() const;
    // ---- Shop (autopilot_shop.cpp) ----
    // Whether the coins buy anything the bot wants now.
    bool ShopWorthVisiting() const;
    void ShopStep();
    // The next upgrade row to buy (magnet first, then the cheapest), or null when none is affordable.
    engine::SceneObject* NextUpgrade(engine::SceneObject* panel) const;
    // Taps the named object only where a tap there reaches it (not scrolled away or covered).
    bool TapReachable(engine::SceneObject* root, const std::string& name);
    // Drags a scrolling list up by `pixels`, to bring lower rows into view.
    void ScrollUp(engine::SceneObject* list, float pixels);
    bool Settled(float seconds) const;
    // Ads and the store's confirmation sit over every screen; true when one took this frame.
    bool HandleOverlays();
    // The free-reward box whose video is due, or null.
    engine::SceneObject* DueRewardButton() const;

    std::deque<Step> steps_;
    StatusGame lastStatus_ = StatusGame::menu;
    double screenSince_ = 0;      // time the current screen or status was entered
    std::string lastScreen_;
    double runStart_ = 0;
    double lastCrash_ = 0;
    bool inRun_ = false;
    int lastTimeSaveMe_ = 0;
    int runCoins_ = 0;
    long long coinsBefore_ = 0;  // coins of the finished runs
    double cooldownUntil_ = 0;
    bool raceResultSeen_ = false;  // the result box of the current race was counted
    float raceStamina_ = 0;        // of the current race; 0 outside races
    bool recordDue_ = false;  // a run began: press record
    bool stopDue_ = false;    // the run ended: press stop
    double overlaySince_ = -1;  // real time the current ad or dialog was first seen
    ObjectHandle rateBox_;  // the menu's rating box, which is not in the shared state
    bool shopPending_ = false;   // a run ended since the last visit
    bool boxBought_ = false;     // this visit's mystery box
    bool upgradesDone_ = false;  // nothing more to upgrade on this visit
    int shopScrolls_ = 0;        // drags on this visit's upgrade list
};
