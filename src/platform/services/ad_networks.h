#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// What a video advertisement reports when it ends.
enum class AdResult { finished, skipped, failed };

const char* adResultName(AdResult result);

// The rewarded-video network: named placements, one result callback per show.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    // The callback runs exactly once, on the game thread, after the ad has closed (or at once when
    // it cannot play).
    virtual void show(const std::string& placement, std::function<void(AdResult)> onResult) = 0;
};

// The interstitial network: ads are fetched ahead of time per location and shown when ready. It tells
// the game nothing about how a shown ad ended.
class InterstitialAdNetwork {
public:
    virtual ~InterstitialAdNetwork() = default;
    virtual void fetchInterstitial(const std::string& location) = 0;
    virtual bool hasInterstitial(const std::string& location) const = 0;
    virtual void showInterstitial(const std::string& location) = 0;
    virtual void fetchRewardedVideo(const std::string& location) = 0;
    virtual bool hasRewardedVideo(const std::string& location) const = 0;
    virtual void showRewardedVideo(const std::string& location) = 0;
};

// Notifications of one fallback interstitial; each may be left empty.
struct FallbackAdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failed;
    std::function<void()> shown;
    std::function<void()> closed;
    std::function<void()> clicked;
};

enum class BannerPosition { top, bottom };

// The fallback network: a full-screen interstitial loaded on request, a splash ad, banners, and the
// player's consent to personalised ads.
class FallbackAdNetwork {
public:
    virtual ~FallbackAdNetwork() = default;
    // Starts loading a full-screen interstitial, replacing one still loading; `loaded` or `failed`
    // follows on a later frame.
    virtual void loadInterstitial(FallbackAdEvents events) = 0;
    // Shows the loaded interstitial; false when none has loaded.
    virtual bool showInterstitial() = 0;
    virtual void showSplash() = 0;
    virtual void showBanner(BannerPosition position) = 0;
    // `consentType` names the kind of consent; `secondsSinceEpoch` is when the player chose (UTC).
    virtual void setConsent(const std::string& consentType, bool granted, std::int64_t secondsSinceEpoch) = 0;
};

}  // namespace engine
