#pragma once
#include "platform/core/component.h"

// The fallback ad network's start on the ad manager's object: once the player's choice about
// personalised ads is on record, the network's splash ad opens the game. Asking for the choice is
// left to a scene that offers it (RecordConsent).
class FallbackAdStart : public engine::Cloneable<FallbackAdStart> {
public:
    static constexpr const char* kConsentKey = "gdpr_dialog_was_shown";

    void onFirstFrame() override;
    // Records the player's choice with the network and remembers that it was asked.
    void RecordConsent(bool granted);
    bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};
