#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/services/ad_networks.h"
#include "platform/services/service_overlay.h"

namespace engine {

// The full-screen "test ad" of the local ad service: a count-down of real seconds, a skip button
// while it runs and a close button once it is over. Closing after the count-down reports finished,
// skipping reports skipped; the screen then removes itself. While it is up the game's scaled time
// stands still, as a phone's game stops behind a real ad, and whatever time scale the game set
// meanwhile is the one it gets back.
class TestAdScreen : public Cloneable<TestAdScreen> {
public:
    struct Setup {
        std::string kind;     // "Rewarded video", "Interstitial", "Splash"
        std::string network;  // which network served it, shown small
        float seconds = 5;
        bool rewarded = false;  // skipping forfeits a reward, and the skip button says so
        std::function<void(AdResult)> ended;  // exactly once
    };
    // Builds the screen over the current scene.
    static TestAdScreen& Open(Runtime& rt, Setup setup, const OverlayLook& look);

    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    float secondsLeft() const { return left_; }
    bool canClose() const { return left_ <= 0; }
    bool rewarded() const { return setup_.rewarded; }
    // The buttons' actions; Close only once the count-down is over.
    void Skip();
    void Close();

private:
    void End(AdResult result);
    void HoldTime();

    Setup setup_;
    float left_ = 0;
    float wantedScale_ = 1;
    bool holding_ = false;
    bool ended_ = false;
    Handle<UiText> count_;
    Handle<UiImage> progress_;
    Handle<SceneObject> skip_, close_;
};

}  // namespace engine
