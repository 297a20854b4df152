#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "monetisation/product_iap.h"
#include "platform/core/component.h"
#include "platform/services/store_package.h"

// The one purchase service: registers the catalogue with the store package, starts purchases and
// credits what a completed purchase grants.
//
// A purchase is granted exactly once, whenever the program is killed: the store logs the receipt
// before telling us, and the grant is saved together with the receipt's number
// ("SavePurchaseReceipt") in one flush of the profile. A receipt at or below that number was granted
// already and is only completed again; one above it is granted. The store delivers every receipt it
// has not seen completed at each start.
class Purchaser : public engine::Cloneable<Purchaser>, public engine::StoreListener {
public:
    static constexpr const char* kReceiptKey = "SavePurchaseReceipt";

    std::vector<ProductIAP> productIAP;  // the catalogue

    static inline engine::Handle<Purchaser> Instance;
    // Handed over by the package at initialisation; both present means initialised.
    static inline engine::StoreController* m_StoreController = nullptr;
    static inline engine::StoreExtensions* m_StoreExtensions = nullptr;

    void onCreate() override;
    void onDestroy() override;

    static bool IsInitialized();
    void InitializePurchasing();
    void BuyProductID(const std::string& productId);
    // The first catalogue product of `type` granting at least `quantity` (for scene buttons).
    void AutoBuy(ModificationType type, int quantity);
    void RestorePurchases();

    // Package callbacks.
    void OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) override;

    // Grants.
    void AddCoin(int quantity);
    void AddKey(int quantity);
    void AddDoubleCoin();
    void AddStarterPack();

    // The last receipt granted on this profile (0: none).
    static std::uint64_t LastGrantedReceipt();

private:
    void Grant(const ProductIAP& entry);
};
