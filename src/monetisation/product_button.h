#pragma once
#include <string>

#include "monetisation/product_iap.h"
#include "platform/core/component.h"

namespace engine {
class UiImage;
}

// A store button: a product's title, description, amount and the store's price; a click buys it.
// Each element is optional; only those the button has are filled.
class ProductButton : public engine::Cloneable<ProductButton> {
public:
    std::string Name;       // when set, the button fills itself from that catalogue entry when shown
    std::string productID;  // what a click buys
    TextHandle title, description, price, modification, textButton;
    engine::Handle<engine::UiImage> image, iconSale;

    void onShow() override;
    void UpdateData(const std::string& productName);
    void UpdateData(const ProductIAP& data);
    void OnClick();
};
