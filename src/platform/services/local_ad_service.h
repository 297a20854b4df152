#pragma once
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "platform/core/handle.h"
#include "platform/services/ad_networks.h"
#include "platform/services/service_overlay.h"

namespace engine {

class TestAdScreen;
class SceneObject;

// What a network of the local ad service does when asked: serve an ad, have none, or fail to play.
enum class AdFill { ready, none, fail };

struct AdScript {
    AdFill video = AdFill::ready;
    AdFill interstitial = AdFill::ready;
    AdFill fallback = AdFill::ready;
    float videoSeconds = 5;         // length of a rewarded video
    float interstitialSeconds = 3;  // length of an interstitial or splash
};

// Reads a script from the --ads setting: "on", "none" or "fail" for every network, or a comma list of
// network=state ("video=none,interstitial=fail,fallback=ready"); false with `error` set otherwise.
bool parseAdScript(const std::string& text, AdScript& out, std::string& error);

// The three ad networks the game uses, served locally: every ad is a TestAdScreen over the game that
// the player watches, skips or closes. Nothing leaves the machine. What each network has to offer is
// scripted (AdScript), so tests and the --ads setting can make ads missing or failing.
class LocalAdService final : public VideoAdNetwork, public InterstitialAdNetwork, public FallbackAdNetwork {
public:
    explicit LocalAdService(AdScript script = {}, OverlayLook look = {});
    ~LocalAdService() override;

    void setScript(const AdScript& script) { script_ = script; }
    const AdScript& script() const { return script_; }
    // Delivers the notifications due (fallback loads); once a frame.
    void poll();

    // The ad on screen, or null.
    TestAdScreen* screen() const;
    bool bannerShown(BannerPosition position) const;
    // The last consent passed on, for the settings screen and tests.
    const std::string& consentRecord() const { return consent_; }

    // VideoAdNetwork
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(AdResult)> onResult) override;

    // InterstitialAdNetwork
    void fetchInterstitial(const std::string& location) override;
    bool hasInterstitial(const std::string& location) const override;
    void showInterstitial(const std::string& location) override;
    void fetchRewardedVideo(const std::string& location) override;
    bool hasRewardedVideo(const std::string& location) const override;
    void showRewardedVideo(const std::string& location) override;

    // FallbackAdNetwork
    void loadInterstitial(FallbackAdEvents events) override;
    bool showInterstitial() override;
    void showSplash() override;
    void showBanner(BannerPosition position) override;
    void setConsent(const std::string& consentType, bool granted, std::int64_t secondsSinceEpoch) override;

private:
    // Opens a test ad; false when one is already up or there is no scene to show it in.
    bool Open(const std::string& kind, const std::string& network, float seconds, std::function<void(AdResult)> ended);

    AdScript script_;
    OverlayLook look_;
    bool videoInitialized_ = false;
    std::set<std::string> fetchedInterstitials_, fetchedVideos_;
    FallbackAdEvents fallbackEvents_;
    bool fallbackLoading_ = false;
    bool fallbackLoaded_ = false;
    std::deque<std::function<void()>> due_;
    Handle<TestAdScreen> screen_;
    Handle<SceneObject> bannerTop_, bannerBottom_;
    std::string consent_;
};

}  // namespace engine
