/*
 * On the first frame, copies the template button once per catalogue entry of the chosen kind, in
 * catalogue order, fills each copy and hides the template. The catalogue is read through
 * Purchaser::Instance, so without a purchaser nothing is built and the template stays as it was.
 */
#include "monetisation/initialize_purchaser_button.h"

#include "monetisation/product_button.h"
#include "monetisation/purchaser.h"
#include "platform/core/runtime.h"

void InitializePurchaserButton::onFirstFrame() { CreateButton(); }

void InitializePurchaserButton::CreateButton() {
    engine::SceneObject* tpl = itemButton.get();
    Purchaser* purchaser = Purchaser::Instance.get();
    if (!tpl || !purchaser) return;
    for (const ProductIAP& entry : purchaser->productIAP) {
        if (entry.Type != Type) continue;
        engine::SceneObject& copy = runtime().copy(*tpl, object());
        copy.setShown(true);
        if (auto* button = copy.get<ProductButton>()) button->UpdateData(entry);
    }
    tpl->setShown(false);
}
