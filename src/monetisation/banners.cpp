/*
 * Requests a top banner from the fallback ad service on the first frame and a bottom one on
 * demand; without that service both requests do nothing.
 */
#include "monetisation/banners.h"

#include "platform/core/scene_object.h"
#include "platform/platform_services.h"
#include "platform/services/ad_networks.h"

void Banners::onCreate() {
    if (!object()->parent()) object()->keepAcrossSceneLoads();
}

void Banners::onFirstFrame() {
    if (auto* fallback = engine::services().fallbackAds) {
        fallback->showBanner(engine::BannerPosition::top);
        mTopBanner = true;
    }
}

void Banners::showbanner() {
    if (auto* fallback = engine::services().fallbackAds) fallback->showBanner(engine::BannerPosition::bottom);
}
