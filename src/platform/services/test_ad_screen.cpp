/*
 * Runs a mock advertisement over the game: a countdown with a progress bar, a skip button while it
 * lasts and a close button once it is over. Open() builds the screen, onFrame() counts down and
 * swaps the buttons, and Skip() or Close() leads to End(), which reports the result. The game's
 * time scale is held at zero meanwhile and given back at the end. As in the purchase dialog, a
 * flag makes sure the outcome is reported once, even if the screen is destroyed from outside.
 */
#include "platform/services/test_ad_screen.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/ui/ui_rect.h"

namespace engine {

TestAdScreen& TestAdScreen::Open(Runtime& rt, Setup setup, const OverlayLook& look) {
    Runtime::Build build(rt);
    SceneObject& root = overlay::Root(rt, "TestAdScreen", overlay::kModalOrder, look, overlay::Backdrop::fullScreen);
    auto& screen = root.add<TestAdScreen>();
    screen.left_ = setup.seconds;

    // The ad itself: a bright card saying what it is.
    SceneObject& card = overlay::Node(rt, root, "Card", {0, 90}, {420, 470});
    overlay::Panel(card, look, look.panel).raycastTarget = false;
    SceneObject& band = overlay::Node(rt, card, "Band", {0, 160}, {400, 130});
    overlay::Panel(band, look, look.accent).raycastTarget = false;
    overlay::Label(rt, band, "Title", {0, 14}, {380, 80}, "TEST AD", 64, Color(0.10f, 0.08f, 0.02f, 1));
    overlay::Label(rt, band, "Kind", {0, -42}, {380, 30}, setup.kind, 22, Color(0.18f, 0.14f, 0.04f, 1));
    overlay::Label(rt, card, "Note", {0, 40}, {380, 60}, "Local ad service: no ad network is reached.", 20,
                   look.softText, "Body");
    overlay::Label(rt, card, "Network", {0, 2}, {380, 26}, setup.network, 16, look.softText, "Body");

    SceneObject& ring = overlay::Node(rt, card, "Count", {0, -88}, {120, 120});
    overlay::Panel(ring, look, look.neutral).raycastTarget = false;
    screen.count_ = &overlay::Label(rt, ring, "Number", {0, 0}, {110, 100},
                                   std::to_string(static_cast<int>(std::ceil(setup.seconds))), 64, look.text);

    SceneObject& bar = overlay::Node(rt, card, "ProgressBack", {0, -190}, {360, 18});
    overlay::Panel(bar, look, Color(0, 0, 0, 0.45f)).raycastTarget = false;
    SceneObject& fill = overlay::Node(rt, bar, "Progress", {0, 0}, {352, 12});
    auto& fillImage = fill.add<UiImage>();
    fillImage.color = look.accent;
    fillImage.type = UiImage::Type::filled;
    fillImage.fillMethod = UiImage::FillMethod::horizontal;
    fillImage.raycastTarget = false;
    fillImage.setFillAmount(0);
    screen.progress_ = &fillImage;

    // Handles again, so a late click on a destroyed screen is harmless.
    Handle<TestAdScreen> self(&screen);
    UiButton& skip = overlay::Button(rt, root, "ButtonSkip", {0, -250}, {300, 72}, look, look.stop,
                                     setup.rewarded ? "Skip (no reward)" : "Skip ad");
    skip.addClickListener([self] {
        if (auto* s = self.get()) s->Skip();
    });
    UiButton& close = overlay::Button(rt, root, "ButtonClose", {0, -250}, {300, 72}, look, look.go, "Close");
    close.addClickListener([self] {
        if (auto* s = self.get()) s->Close();
    });
    // Both buttons occupy the same spot, so just one may be shown at a time; onFrame() swaps them
    // when the countdown ends.
    close.object()->setShown(false);
    screen.skip_ = skip.object();
    screen.close_ = close.object();
    screen.setup_ = std::move(setup);
    // Time is held from the next frame on: a box opened in the same frame (the pause) sets the scale
    // the game wants back.
    return screen;
}

void TestAdScreen::onFirstFrame() { HoldTime(); }

// Runs every frame, because other code may set the scale during the ad. A non-zero scale is taken
// as what the game wants now and remembered; a zero counts as the game's own pause only on the
// first call, since later it is the ad's own. Starting at 1, the first call stores 1 and sets 0;
// the next reads 0 and keeps the 1.
void TestAdScreen::HoldTime() {
    FrameTime& t = runtime().time();
    if (t.scale != 0) wantedScale_ = t.scale;
    else if (!holding_) wantedScale_ = 0;
    holding_ = true;
    runtime().setTimeScale(0);
}

void TestAdScreen::onFrame() {
    if (ended_) return;
    HoldTime();
    // Counts real time, as scaled time stands still while the scale is zero.
    if (left_ > 0) left_ -= runtime().time().realDelta;
    // The fallback of 1 avoids dividing by zero, and an ad of zero seconds shows a full bar at
    // once. With 2 of 5 seconds left the bar stands at 1 - 2/5 = 0.6.
    const float total = setup_.seconds > 0 ? setup_.seconds : 1;
    if (auto* p = progress_.get()) p->setFillAmount(1 - std::fmax(left_, 0.0f) / total);
    // Rounded up, so 2.3 seconds show as "3" and "0" appears only when the time is over.
    if (auto* c = count_.get()) c->text = left_ > 0 ? std::to_string(static_cast<int>(std::ceil(left_))) : "0";
    if (left_ <= 0) {
        if (auto* s = skip_.get()) s->setShown(false);
        if (auto* c = close_.get()) c->setShown(true);
    }
}

void TestAdScreen::Skip() {
    // A skip that comes once closing is allowed counts as a finished ad, so the player does not
    // lose the reward.
    if (canClose()) return Close();
    End(AdResult::skipped);
}

void TestAdScreen::Close() {
    if (!canClose()) return;
    End(AdResult::finished);
}

void TestAdScreen::End(AdResult result) {
    if (ended_) return;
    ended_ = true;
    // The scale goes back before the callback runs, so the game continues with its own time. An ad
    // that ends before its first frame never held time and leaves the scale alone.
    if (holding_) runtime().setTimeScale(wantedScale_);
    holding_ = false;
    // Taken out first, because the member dies with the object.
    auto ended = std::move(setup_.ended);
    object()->destroy();
    if (ended) ended(result);
}

void TestAdScreen::onDestroy() {
    // Torn down without an answer (the program ends, a test clears the scene): the ad failed.
    if (ended_) return;
    ended_ = true;
    // At program end the runtime may already be gone, so it is checked before the scale is
    // restored.
    if (holding_ && Runtime::hasCurrent()) runtime().setTimeScale(wantedScale_);
    if (setup_.ended) setup_.ended(AdResult::failed);
}

}  // namespace engine
