#pragma once
#include <vector>

#include "monetisation/product_iap.h"
#include "platform/core/runtime.h"

namespace engine {
class UiText;
}
class CooldownBox;

// The authored side of ads and purchases: the free-reward boxes of the menu, the store buttons, the
// purchase catalogue and the service objects that live for the whole program.
namespace content::monetisation {

// The purchase catalogue: coin and key packs in three sizes. "ProductCoinA" and "ProductKeyA" are
// the shop's rows (Modules::listProductID).
std::vector<ProductIAP> PurchaseCatalogue();

// The ad manager (with the fallback network's start and the banners) and the purchase service, on
// roots kept across scene loads. Built once, in the loading scene.
void BuildMonetisationServices(engine::Runtime& rt);

struct CooldownBoxes {
    engine::SceneObject* getKeysBox;
    engine::SceneObject* getSkisBox;
};
// The free-key and free-hoverboard boxes under `canvas`, hidden; `textKey` and `textSkis` are the
// menu's counters they update.
CooldownBoxes BuildCooldownBoxes(engine::Runtime& rt, engine::SceneObject& canvas, engine::UiText* textKey,
                                 engine::UiText* textSkis);

// One store button per catalogue product of `type`, in a row filling `holder`.
void BuildStoreButtons(engine::Runtime& rt, engine::SceneObject& holder, ModificationType type);

}  // namespace content::monetisation
