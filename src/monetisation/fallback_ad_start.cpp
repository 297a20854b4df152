/*
 * Opens the game with the fallback network's splash ad once a consent answer is on record, and
 * records that answer when a scene reports it. Until the key exists, the first frame does nothing
 * and initialized_ stays false.
 */
#include "monetisation/fallback_ad_start.h"

#include <chrono>

#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/services/ad_networks.h"
#include "platform/services/preference_store.h"

void FallbackAdStart::onFirstFrame() {
    const engine::PlatformServices& s = engine::services();
    if (!s.preferences || !s.preferences->hasKey(kConsentKey)) return;
    if (s.fallbackAds) s.fallbackAds->showSplash();
    initialized_ = true;
}

void FallbackAdStart::RecordConsent(bool granted) {
    engine::logLine(granted ? "personalised ads: yes" : "personalised ads: no");
    const engine::PlatformServices& s = engine::services();
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    if (s.fallbackAds) s.fallbackAds->setConsent("pas", granted, now.count());
    if (s.preferences) {
        // The value is 1 for a refusal too: the key only marks that the player answered, and the
        // answer itself goes to the network.
        s.preferences->setInt(kConsentKey, 1);
        s.preferences->flush();
    }
}
