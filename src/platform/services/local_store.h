#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/services/receipt_log.h"
#include "platform/services/service_overlay.h"
#include "platform/services/store_package.h"

namespace engine {

class StoreConfirmDialog;

inline constexpr const char* kLocalStore = "LocalStore";

// One product on the local store's price sheet (what a store's console holds).
struct LocalStoreProduct {
    std::string storeId;
    std::string title;  // shown in the confirmation
    int priceTier = 0;  // see store_prices.h; outside the tiers: the store has no price text for it
};

// How the local store behaves: sells, cannot be reached, or declines every payment.
enum class StoreMode { open, offline, declining };
// Reads the --store setting: "open", "offline" or "decline".
bool parseStoreMode(const std::string& text, StoreMode& out, std::string& error);

struct LocalStoreOptions {
    std::string receiptLogPath;
    std::vector<LocalStoreProduct> sheet;
    std::string language;  // the device's, for price texts
    OverlayLook look;
    StoreMode mode = StoreMode::open;
    std::function<std::uint64_t()> nowMillis;  // default: the system clock
};

// The purchase package served locally. A purchase opens a confirm dialog; a confirmed one is written
// to the receipt log (synced) before the listener hears of it, and marked complete only when the
// listener reports it granted. Every start delivers the confirmed purchases not marked complete again,
// so a purchase is never lost to a kill; the listener's own mark keeps it from being granted twice.
class LocalStore final : public StorePackage, public StoreController, public StoreExtensions {
public:
    explicit LocalStore(LocalStoreOptions options);
    ~LocalStore() override;

    // Delivers the initialisation and the purchases due; once a frame.
    void poll();
    void setMode(StoreMode mode) { options_.mode = mode; }
    // The confirmation on screen, or null.
    StoreConfirmDialog* dialog() const;
    const ReceiptLog& receipts() const { return log_; }
    // Runs between logging a confirmed purchase and delivering it, where a kill hurts most (tests).
    std::function<void(std::uint64_t receipt)> afterReceiptLogged;
    // Runs after the listener granted a purchase and before it is marked complete (tests).
    std::function<void(std::uint64_t receipt)> beforeCompleteLogged;

    // StorePackage
    void initialize(StoreListener& listener, std::vector<ProductDefinition> products) override;
    void forget(StoreListener& listener) override;
    StorePlatform platform() const override { return StorePlatform::desktop; }
    // StoreController
    const StoreProduct* productWithId(const std::string& id) const override;
    void initiatePurchase(const std::string& id) override;
    // StoreExtensions
    AppleExtensions* apple() override { return nullptr; }

private:
    const LocalStoreProduct* SheetEntry(const std::string& storeId) const;
    void FinishInitialization();
    void Confirmed(const StoreProduct& product);
    void Deliver(const StoreProduct& product, std::uint64_t receipt);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason);

    LocalStoreOptions options_;
    ReceiptLog log_;
    StoreListener* listener_ = nullptr;
    std::vector<ProductDefinition> definitions_;
    std::vector<StoreProduct> products_;
    bool initializing_ = false;
    bool initialized_ = false;
    Handle<StoreConfirmDialog> dialog_;
    std::shared_ptr<LocalStore*> self_ = std::make_shared<LocalStore*>(this);
};

}  // namespace engine
