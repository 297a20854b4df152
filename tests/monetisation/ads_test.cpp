// The ad manager's choice of network and what a rewarded video pays, on the local ad service.
#include <set>

#include <gtest/gtest.h>

#include "monetisation/ad_manager.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/memory_preference_store.h"
#include "platform/services/test_ad_screen.h"
#include "state/modules.h"
#include "state/save_load_data.h"

namespace {

// Runs a real AdManager with one LocalAdService standing in for all three ad networks, and a store
// in memory. Service and game advance only through Step(), so a test decides how long an ad has
// been on screen.
class Ads : public ::testing::Test {
protected:
    Ads() {
        SaveLoadData::khoaBiMat.clear();
        engine::services().preferences = &prefs;
        engine::services().videoAds = &ads;
        engine::services().interstitialAds = &ads;
        engine::services().fallbackAds = &ads;
        engine::random::seed(3);
        manager = &rt.create("AdManager").add<AdManager>();
        // Gives the manager its first frame before a test body uses it.
        Step();
    }
    // The service table holds plain pointers to members of this fixture. The destructor body runs
    // before the members go, so nothing can reach them through the table afterwards.
    ~Ads() override { engine::services() = {}; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The ad service is polled before the frame, so what it reports is there for the game
            // within the same step.
            ads.poll();
            rt.frame(1.0f / 60.0f);
        }
    }
    // Plays the rewarded video on screen to its end and closes it.
    void WatchToTheEnd() {
        ASSERT_NE(ads.screen(), nullptr);
        // Close() is tried too early on purpose; the screen has to stay.
        ads.screen()->Close();
        EXPECT_NE(ads.screen(), nullptr) << "it cannot be closed before its end";
        // Frames last 1/60 s, and two more cover rounding and the start: a 5-second video would
        // get 302.
        Step(static_cast<int>(ads.script().videoSeconds * 60) + 2);
        ASSERT_TRUE(ads.screen()->canClose());
        ads.screen()->Close();
        Step();
    }

    // Members are destroyed in reverse order, so the runtime with its manager goes first, while
    // the ad service and the store still exist.
    engine::MemoryPreferenceStore prefs;
    engine::LocalAdService ads;
    engine::Runtime rt;
    AdManager* manager = nullptr;
};

TEST_F(Ads, OnlyAVideoWatchedToItsEndPaysItsRequester) {
    int paid = 0;
    // An unwatched result adds 100, so a call with false would be as visible as a wrong payment:
    // paid would become 101 and not stay at 1.
    auto requester = [&paid](bool watched) { paid += watched ? 1 : 100; };

    manager->ShowRewardedAd(requester);
    WatchToTheEnd();
    EXPECT_EQ(paid, 1);

    manager->ShowRewardedAd(requester);
    Step(10);
    ads.screen()->Skip();
    Step();
    EXPECT_EQ(paid, 1) << "skipped";

    // A video that fails leaves the screen empty, unlike one that is not available at all, which
    // the next test answers with a fallback video.
    ads.setScript({engine::AdFill::fail, engine::AdFill::ready, engine::AdFill::ready});
    manager->ShowRewardedAd(requester);
    Step(2);
    EXPECT_EQ(ads.screen(), nullptr);
    EXPECT_EQ(paid, 1) << "failed";
}

TEST_F(Ads, WithoutAVideoReadyTheInterstitialNetworksVideoPlaysAndPaysNothing) {
    ads.setScript({engine::AdFill::none, engine::AdFill::ready, engine::AdFill::ready});
    int paid = 0;
    // Counts calls whatever their argument, so 0 at the end means the requester was not called at
    // all.
    manager->ShowRewardedAd([&paid](bool) { ++paid; });
    ASSERT_NE(ads.screen(), nullptr) << "the fallback video";
    WatchToTheEnd();
    EXPECT_EQ(paid, 0) << "that network reports no result";
}

TEST_F(Ads, AnAdGivesBackTheTimeScaleTheGameSetWhileItWasUp) {
    manager->ShowInterstitial();
    Step(2);
    ASSERT_NE(ads.screen(), nullptr);
    EXPECT_FLOAT_EQ(rt.time().scale, 0.0f);
    rt.setTimeScale(0.5f);  // a count-down ended behind the ad
    Step();
    // The manager holds the game at 0 again by the next frame, but keeps the 0.5 as the scale to
    // give back.
    EXPECT_FLOAT_EQ(rt.time().scale, 0.0f);
    ads.screen()->Skip();
    // No Step() comes between, so the scale must be restored while the ad closes.
    EXPECT_FLOAT_EQ(rt.time().scale, 0.5f);
}

TEST_F(Ads, ASecondManagerGoesAwayAndTheFirstStaysTheInstance) {
    rt.create("AdManager2").add<AdManager>();
    Step(2);
    EXPECT_EQ(AdManager::instance.get(), manager);
    EXPECT_EQ(rt.findRoot("AdManager2"), nullptr);
}

TEST(RewardKeysSkis, PaysTheDefaultRangesUpToTheHoverboardCapAndNothingForOtherKinds) {
    engine::MemoryPreferenceStore prefs;
    engine::services().preferences = &prefs;
    engine::random::seed(11);
    std::set<int> hoverboards, keys;
    for (int i = 0; i < 200; ++i) {
        // Each total is cleared before its draw, so what it holds afterwards is the reward itself.
        // The sets keep the distinct amounts of 200 draws, enough to meet both 1 and 2.
        Modules::totalSkis = 0;
        Modules::itemBonusViewAds = "Skis";
        Modules::RewardKeysSkis();
        hoverboards.insert(Modules::totalSkis);
        Modules::totalKey = 0;
        Modules::itemBonusViewAds = "Key";
        Modules::RewardKeysSkis();
        keys.insert(Modules::totalKey);
    }
    EXPECT_EQ(hoverboards, (std::set<int>{1, 2}));
    EXPECT_EQ(keys, (std::set<int>{1}));
    EXPECT_EQ(prefs.getString("SaveKey"), "1") << "saved";

    Modules::itemBonusViewAds = "Skis";
    // Starting at the cap, a reward of either size would go over it, so the total has to stay at
    // 9999.
    Modules::totalSkis = Modules::maxHoverboard;
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalSkis, 9999);

    Modules::itemBonusViewAds = "DoubleCoins";
    Modules::totalKey = Modules::totalSkis = 3;
    Modules::RewardKeysSkis();
    // A grant to either total would raise the sum above 3 + 3.
    EXPECT_EQ(Modules::totalKey + Modules::totalSkis, 6);
    // The store is a local variable, so the global pointer to it is dropped before the function
    // ends.
    engine::services() = {};
}

TEST(AdScript, ReadsTheSetting) {
    struct Case {
        const char* text;
        bool ok;
        engine::AdFill video, interstitial, fallback;
    } cases[] = {
        {"on", true, engine::AdFill::ready, engine::AdFill::ready, engine::AdFill::ready},
        {"none", true, engine::AdFill::none, engine::AdFill::none, engine::AdFill::none},
        {"fail", true, engine::AdFill::fail, engine::AdFill::fail, engine::AdFill::fail},
        {"video=none,fallback=fail", true, engine::AdFill::none, engine::AdFill::ready, engine::AdFill::fail},
        {"video=maybe", false, {}, {}, {}},
        {"banner=none", false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh script for each case, so a part the text does not name shows its default:
        // "video=none,fallback=fail" leaves the interstitial ready.
        engine::AdScript s;
        std::string error;
        EXPECT_EQ(engine::parseAdScript(c.text, s, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.text;
            // For a rejected text the three expected values are mere fillers and must not be
            // compared.
            continue;
        }
        EXPECT_EQ(s.video, c.video) << c.text;
        EXPECT_EQ(s.interstitial, c.interstitial) << c.text;
        EXPECT_EQ(s.fallback, c.fallback) << c.text;
    }
}

}  // namespace
