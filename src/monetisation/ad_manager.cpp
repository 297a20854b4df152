/*
 * Keeps a single ad manager across scene loads and passes each request to an ad service that can
 * serve it. onCreate settles which object is the instance, onFirstFrame starts the services and
 * fetches the first ads, and the Show methods choose a service at each call. A rewarded request
 * waits in requester_ until AdCallbackhandler receives a finished video. Any service may be
 * absent, so each is checked before use.
 */
#include "monetisation/ad_manager.h"

#include "platform/core/scene_object.h"
#include "platform/log.h"
#include "platform/platform_services.h"

namespace {

engine::FallbackAdEvents LoggedFallbackEvents() {
    engine::FallbackAdEvents events;
    events.loaded = [] {
        engine::logLine("fallback interstitial loaded");
        // Loading and showing are one step for the fallback: the ad appears as soon as it arrives.
        // The service is looked up again because this runs later than the request.
        if (auto* fallback = engine::services().fallbackAds) fallback->showInterstitial();
    };
    events.failed = [](const std::string& reason) { engine::logLine("fallback interstitial failed: " + reason); };
    events.shown = [] { engine::logLine("fallback interstitial shown"); };
    events.closed = [] { engine::logLine("fallback interstitial closed"); };
    events.clicked = [] { engine::logLine("fallback interstitial clicked"); };
    return events;
}

}  // namespace

void AdManager::onCreate() {
    if (AdManager* other = instance.get(); other && other != this) {
        object()->destroy();
        return;
    }
    instance = this;
    if (!object()->parent()) object()->keepAcrossSceneLoads();
}

void AdManager::onFirstFrame() {
    // A duplicate that onCreate has marked for destruction must not initialize the services a
    // second time.
    if (instance.get() != this) return;
    const engine::PlatformServices& s = engine::services();
    if (s.videoAds) s.videoAds->initialize(gameId, testMode);
    if (s.interstitialAds) {
        s.interstitialAds->fetchRewardedVideo(kDefaultLocation);
        s.interstitialAds->fetchInterstitial(kDefaultLocation);
    }
}

void AdManager::onDestroy() {
    // A duplicate being destroyed must not unregister the manager that stays.
    if (instance.get() == this) instance = nullptr;
}

void AdManager::ShowInterstitial() {
    const engine::PlatformServices& s = engine::services();
    if (s.interstitialAds && s.interstitialAds->hasInterstitial(kDefaultLocation)) {
        s.interstitialAds->showInterstitial(kDefaultLocation);
        return;
    }
    if (s.fallbackAds) s.fallbackAds->loadInterstitial(LoggedFallbackEvents());
    // The fallback covers this call; the fetch gives the next call a chance to find an
    // interstitial ready.
    if (s.interstitialAds) s.interstitialAds->fetchInterstitial(kDefaultLocation);
}

void AdManager::ShowRewardedAd(RewardRequester requester) {
    requester_ = std::move(requester);
    const engine::PlatformServices& s = engine::services();
    if (s.videoAds && s.videoAds->isReady(kRewardedPlacement)) {
        // The video may end after this object is gone, so the callback holds a handle instead of a
        // bare pointer.
        engine::Handle<AdManager> self(this);
        s.videoAds->show(kRewardedPlacement, [self](engine::AdResult result) {
            if (AdManager* m = self.get()) m->AdCallbackhandler(result);
        });
        return;
    }
    if (s.interstitialAds) s.interstitialAds->showRewardedVideo(kDefaultLocation);
}

void AdManager::AdCallbackhandler(engine::AdResult result) {
    engine::logLine(std::string("rewarded video: ") + engine::adResultName(result));
    if (result != engine::AdResult::finished) return;
    // Taken out first: the reward may start the next request.
    RewardRequester requester = std::move(requester_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    requester_ = nullptr;
    if (requester) requester(true);
}
