#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/services/ad_networks.h"

// The one advertising service. It hides which of the three networks serves an ad: interstitials come
// from the interstitial network when it has one ready and from the fallback network otherwise;
// rewarded videos from the video network's "rewardedVideo" placement, else from the interstitial
// network, which reports no result and therefore pays nothing. Lives for the whole program.
class AdManager : public engine::Cloneable<AdManager> {
public:
    // Who gets the answer of a rewarded video: CallReward(true) when it was watched to its end.
    using RewardRequester = std::function<void(bool)>;

    static inline engine::Handle<AdManager> instance;
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kDefaultLocation = "Default";

    std::string gameId = "zorvik-local";  // the video network's game id (a deployment setting)
    bool testMode = true;

    void onCreate() override;
    void onFirstFrame() override;
    void onDestroy() override;

    // At natural breaks: a fatal crash, the pause button, the online result's OK.
    void ShowInterstitial();
    // For the reward named in Modules::itemBonusViewAds; a second request replaces the first.
    void ShowRewardedAd(RewardRequester requester);
    void AdCallbackhandler(engine::AdResult result);

private:
    RewardRequester requester_;
};
