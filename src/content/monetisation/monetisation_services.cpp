/*
 * Creates two root objects, one with the ad components and one with the purchaser, which receives
 * the full product catalogue.
 */
#include "content/monetisation/monetisation_content.h"
#include "monetisation/ad_manager.h"
#include "monetisation/banners.h"
#include "monetisation/fallback_ad_start.h"
#include "monetisation/purchaser.h"

namespace content::monetisation {

void BuildMonetisationServices(engine::Runtime& rt) {
    engine::SceneObject& ads = rt.create("AdManager");
    ads.addWith<AdManager>([](AdManager& m) {
        m.gameId = "zorvik-local";
        m.testMode = true;
    });
    // Sits on the same object as the ad manager, so the ad components share one lifetime.
    ads.add<FallbackAdStart>();
    ads.add<Banners>();

    engine::SceneObject& store = rt.create("Purchaser");
    store.addWith<Purchaser>([](Purchaser& p) { p.productIAP = PurchaseCatalogue(); });
}

}  // namespace content::monetisation
