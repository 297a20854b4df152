/*
 * Runs a timed revival offer, counted in physics steps. mesShow is true while the offer is open,
 * and expiry, a tap outside and the save-me button each clear it. The first two end the run; the
 * button tries HandleReborn and, if that fails, leaves the decision to the not-enough-keys box.
 */
#include "flow/message_save_me.h"

#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "flow/message_buy_keys.h"
#include "flow/run_lifecycle.h"
#include "platform/ui/ui_image.h"

void MessageSaveMe::StartShowMessage() {
    Modules::SetStatusButShareVideo(butShareVideo.get());
    SetLocalText(textSaveMe.get(), AllLanguages::playSaveMe);
    SetLocalText(textButUpVideo.get(), AllLanguages::menuUpVideo);
    SetPlainText(totalTextKey.get(), std::to_string(Modules::totalKey));
    SetPlainText(textKey.get(), std::to_string(SaveMePrice()));
    if (auto* ring = iconCooldown.get()) ring->setFillAmount(1);
    // tunTime goes up by one per physics step and is compared with totalTime, so the seconds are
    // converted to steps first.
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::onPhysicsStep() {
    if (!mesShow) return;
    // With a totalTime of 150, step 75 sets the ring to 1 - 75/150 = 0.5 and step 150 empties it;
    // the step after that ends the offer. A totalTime of 0 skips this branch, so the division
    // never sees it.
    if (tunTime < totalTime) {
        tunTime += 1;
        if (auto* ring = iconCooldown.get())
            ring->setFillAmount(1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime));
        return;
    }
    EndOffer();
}

void MessageSaveMe::PanelOutsideClick() {
    if (!mesShow) return;  // the offer already ended; a second tap must not end the run twice
    EndOffer();
}

void MessageSaveMe::EndOffer() {
    // Cleared before the run is ended, so whatever that sets off already finds the offer closed.
    mesShow = false;
    EndRunWithoutRevival();
    if (object()) object()->setShown(false);
}

void MessageSaveMe::ButtonSaveMeClick() {
    // Only while the offer runs: a second tap during the close animation must not pay twice.
    if (!mesShow || tunTime >= totalTime) return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!Modules::HandleReborn()) {
        if (engine::SceneObject* box = Modules::mesNotEnoughKey.get()) {
            box->setShown(true);
            if (auto* buyKeys = box->get<MessageBuyKeys>()) buyKeys->StartShowMessage();
            flow_calls::FireTrigger(box, "TriOpen");
        }
    }
    // Reached with or without a revival. EndOffer is not used here, because it would end the run.
    flow_calls::FireTrigger(object(), "TriClose");
    tunTime = 0;
    mesShow = false;
}

bool MessageSaveMe::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "StartShowMessage") {
        StartShowMessage();
        return true;
    }
    return false;
}
