/*
 * Plays the part of three ad networks from a script that says whether each one serves, has nothing
 * or fails. Full-screen ads and splashes all go through Open, which allows one at a time, while
 * banners are built here and tracked one per screen edge. Two networks check or use up their state
 * at the moment of showing; the fallback network loads first and reports through a queue that poll
 * empties. The script is read when each step runs, so changing it affects later steps and not an
 * ad already open.
 */
#include "platform/services/local_ad_service.h"

#include <sstream>

#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/services/test_ad_screen.h"
#include "platform/ui/ui_rect.h"

namespace engine {

const char* adResultName(AdResult result) {
    switch (result) {
        case AdResult::finished: return "Finished";
        case AdResult::skipped: return "Skipped";
        case AdResult::failed: return "Failed";
    }
    return "Failed";
}

namespace {

// Both a label and a marker: Open compares the kind with this text to tell rewarded ads from the
// others.
constexpr const char* kRewardedKind = "Rewarded video";

bool parseFill(const std::string& s, AdFill& out) {
    if (s == "ready" || s == "on") out = AdFill::ready;
    else if (s == "none" || s == "off") out = AdFill::none;
    else if (s == "fail") out = AdFill::fail;
    else return false;
    return true;
}

}  // namespace

bool parseAdScript(const std::string& text, AdScript& out, std::string& error) {
    // Entries are applied to a copy, so a bad one late in the list leaves `out` as it was.
    // Networks the list does not name keep the state they had in `out`.
    AdScript script = out;
    AdFill all;
    if (parseFill(text, all)) {
        script.video = script.interstitial = script.fallback = all;
        out = script;
        return true;
    }
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const auto eq = part.find('=');
        const std::string name = part.substr(0, eq);
        AdFill fill;
        // The missing '=' is tested first, because npos + 1 wraps to 0 and the whole part would
        // then be read as a state.
        if (eq == std::string::npos || !parseFill(part.substr(eq + 1), fill)) {
            error = "--ads: '" + part + "' is not network=ready|none|fail";
            return false;
        }
        if (name == "video") script.video = fill;
        else if (name == "interstitial") script.interstitial = fill;
        else if (name == "fallback") script.fallback = fill;
        else {
            error = "--ads: unknown network '" + name + "' (video, interstitial, fallback)";
            return false;
        }
    }
    out = script;
    return true;
}

LocalAdService::LocalAdService(AdScript script, OverlayLook look) : script_(script), look_(std::move(look)) {}

LocalAdService::~LocalAdService() = default;

void LocalAdService::poll() {
    // Only what was due before this poll: a notification may queue the next one.
    std::deque<std::function<void()>> due;
    // Callbacks that push to due_ now reach a fresh queue; pushing to the deque being walked would
    // invalidate the loop's iterators.
    due.swap(due_);
    for (auto& fn : due) fn();
}

TestAdScreen* LocalAdService::screen() const { return screen_.get(); }

bool LocalAdService::bannerShown(BannerPosition position) const {
    const Handle<SceneObject>& banner = position == BannerPosition::top ? bannerTop_ : bannerBottom_;
    return static_cast<bool>(banner.get());
}

bool LocalAdService::Open(const std::string& kind, const std::string& network, float seconds,
                          std::function<void(AdResult)> ended) {
    // Nothing here resets screen_ when an ad ends, so this check relies on the handle giving null
    // once the screen is gone.
    if (screen_.get() || !Runtime::hasCurrent()) return false;
    TestAdScreen::Setup setup{kind, network, seconds, kind == kRewardedKind, std::move(ended)};
    screen_ = &TestAdScreen::Open(Runtime::current(), std::move(setup), look_);
    return true;
}

// ---- Video network ----

void LocalAdService::initialize(const std::string& gameId, bool testMode) {
    videoInitialized_ = true;
    logLine("local video ads ready for game " + gameId + (testMode ? " (test mode)" : ""));
}

bool LocalAdService::isReady(const std::string& placement) const {
    // A network scripted to fail still counts as ready, so the game meets that failure only when
    // it calls show.
    return videoInitialized_ && !placement.empty() && script_.video != AdFill::none && !screen_.get();
}

void LocalAdService::show(const std::string& placement, std::function<void(AdResult)> onResult) {
    // Calling an empty std::function throws, so a function that does nothing takes its place.
    if (!onResult) onResult = [](AdResult) {};
    if (!isReady(placement) || script_.video == AdFill::fail) return onResult(AdResult::failed);
    // The callback is passed as a copy, because it is still needed here when Open refuses.
    if (!Open(kRewardedKind, "video network · placement " + placement, script_.videoSeconds, onResult))
        onResult(AdResult::failed);
}

// ---- Interstitial network ----

void LocalAdService::fetchInterstitial(const std::string& location) {
    // A `fail` network does fetch, and fails later at the show. With `none` nothing is added, but
    // a location fetched earlier stays available.
    if (script_.interstitial != AdFill::none) fetchedInterstitials_.insert(location);
}

bool LocalAdService::hasInterstitial(const std::string& location) const {
    return fetchedInterstitials_.count(location) > 0;
}

void LocalAdService::showInterstitial(const std::string& location) {
    // The erase both tests that the location was fetched and uses it up, so the next show needs
    // another fetch.
    if (!fetchedInterstitials_.erase(location)) return;
    if (script_.interstitial == AdFill::fail) return logLine("local interstitial failed to play");
    Open("Interstitial", "interstitial network · " + location, script_.interstitialSeconds, {});
}

void LocalAdService::fetchRewardedVideo(const std::string& location) {
    if (script_.interstitial != AdFill::none) fetchedVideos_.insert(location);
}

bool LocalAdService::hasRewardedVideo(const std::string& location) const { return fetchedVideos_.count(location) > 0; }

void LocalAdService::showRewardedVideo(const std::string& location) {
    // If the play fails below, the location stays removed and must be fetched again; past that
    // point it is put back.
    if (!fetchedVideos_.erase(location)) return;
    if (script_.interstitial == AdFill::fail) return logLine("local rewarded video failed to play");
    Open(kRewardedKind, "interstitial network · " + location, script_.videoSeconds, {});
    fetchedVideos_.insert(location);  // this network keeps one video ready after each show
}

// ---- Fallback network ----

void LocalAdService::loadInterstitial(FallbackAdEvents events) {
    fallbackEvents_ = std::move(events);
    // A new load discards an ad loaded before, so showInterstitial returns false until the next
    // successful notification.
    fallbackLoaded_ = false;
    if (fallbackLoading_) return;  // the load under way now notifies the new listener
    fallbackLoading_ = true;
    // The outcome is queued so that the listener is not called from inside its own
    // loadInterstitial call. The script is read when the entry runs, so a setScript before the
    // next poll still decides the result.
    due_.push_back([this] {
        fallbackLoading_ = false;
        if (script_.fallback == AdFill::ready) {
            // Set ahead of the callback, so a listener can show the ad from within `loaded`.
            fallbackLoaded_ = true;
            if (fallbackEvents_.loaded) fallbackEvents_.loaded();
        } else if (fallbackEvents_.failed) {
            fallbackEvents_.failed(script_.fallback == AdFill::none ? "no fill" : "network error");
        }
    });
}

bool LocalAdService::showInterstitial() {
    if (!fallbackLoaded_) return false;
    fallbackLoaded_ = false;
    // The ad on screen keeps its own copy of the events; a later loadInterstitial with another
    // listener does not redirect its `closed`.
    FallbackAdEvents events = fallbackEvents_;
    const bool opened = Open("Interstitial", "fallback network", script_.interstitialSeconds, [events](AdResult) {
        if (events.closed) events.closed();
    });
    if (opened && events.shown) events.shown();
    return opened;
}

void LocalAdService::showSplash() {
    // A splash needs no load beforehand, and both `none` and `fail` simply show nothing.
    if (script_.fallback != AdFill::ready) return;
    Open("Splash", "fallback network", script_.interstitialSeconds, {});
}

void LocalAdService::showBanner(BannerPosition position) {
    if (script_.fallback != AdFill::ready || !Runtime::hasCurrent()) return;
    Handle<SceneObject>& slot = position == BannerPosition::top ? bannerTop_ : bannerBottom_;
    // One banner per edge: a repeated request leaves the one already there alone.
    if (slot.get()) return;
    Runtime& rt = Runtime::current();
    Runtime::Build build(rt);
    SceneObject& root = overlay::Root(rt, "TestBanner", overlay::kBannerOrder, look_, overlay::Backdrop::none);
    // A thin strip at the screen's edge, clear of the game's own counters.
    SceneObject& strip = overlay::Node(rt, root, "Strip", {0, 0}, {0, 18});
    auto* rect = strip.get<UiRect>();
    // The value serves as anchor and pivot height alike. At the top it is 1, so the strip hangs
    // down from the upper edge; at the bottom it is 0 and the strip rises from the lower one. The
    // anchors at 0 and 1 across span the full width, which is why the strip's own width is 0.
    const float edge = position == BannerPosition::top ? 1.0f : 0.0f;
    rect->anchorMin = {0, edge};
    rect->anchorMax = {1, edge};
    rect->pivot = {0.5f, edge};
    auto& back = strip.add<UiImage>();
    back.color = Color(look_.panel.r, look_.panel.g, look_.panel.b, 0.85f);
    back.raycastTarget = false;
    overlay::Label(rt, strip, "Text", {0, 0}, {460, 16}, "test banner · local ad service", 12, look_.softText, "Body");
    slot = &root;
}

void LocalAdService::setConsent(const std::string& consentType, bool granted, std::int64_t secondsSinceEpoch) {
    // Each call replaces the record before it. Type "ads", granted, at 100 gives "ads granted at
    // 100".
    consent_ = consentType + (granted ? " granted at " : " refused at ") + std::to_string(secondsSinceEpoch);
    logLine("local ads consent: " + consent_);
}

}  // namespace engine
