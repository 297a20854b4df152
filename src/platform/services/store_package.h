#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The in-app purchase package the game talks to: a catalogue registered once, products with the
// store's own price texts, purchases confirmed by the player and delivered to a listener.

enum class StoreProductType { consumable, nonConsumable, subscription };

// Store names for the per-store product ids.
inline constexpr const char* kAppleAppStore = "AppleAppStore";
inline constexpr const char* kGooglePlay = "GooglePlay";
inline constexpr const char* kWindowsStore = "WindowsStore";
inline constexpr const char* kFacebookStore = "FacebookStore";

// One product as the game registers it: its common id, kind and, per store name, the id it has there.
struct ProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::consumable;
    std::map<std::string, std::string> storeIds;
};

// One product as the store knows it after initialisation.
struct StoreProduct {
    std::string definitionId;     // the common id the game registered
    std::string storeSpecificId;  // the id in the store that serves this device
    bool availableToPurchase = false;
    std::string localizedPriceString;  // in the store's currency and manner; may be empty
};

enum class PurchaseFailureReason {
    purchasingUnavailable,
    existingPurchasePending,
    productUnavailable,
    signatureInvalid,
    userCancelled,
    paymentDeclined,
    duplicateTransaction,
    unknown
};
const char* purchaseFailureName(PurchaseFailureReason reason);

enum class InitializationFailureReason { purchasingUnavailable, noProductsAvailable, appNotKnown };
const char* initializationFailureName(InitializationFailureReason reason);

struct PurchaseEventArgs {
    StoreProduct product;
    std::string receiptId;  // unique per purchase, ordered: a later purchase has a greater number
};

// What the listener did with a delivered purchase: `complete` ends it at the store; `pending` keeps
// it, so the store delivers it again at the next initialisation.
enum class PurchaseProcessingResult { complete, pending };

class StoreController {
public:
    virtual ~StoreController() = default;
    // The product with this common or store-specific id, or null.
    virtual const StoreProduct* productWithId(const std::string& id) const = 0;
    // Asks the player to confirm; the outcome reaches the listener later.
    virtual void initiatePurchase(const std::string& id) = 0;
};

// Extras of Apple's stores.
class AppleExtensions {
public:
    virtual ~AppleExtensions() = default;
    // Delivers earlier purchases again through the listener; `done` gets whether the request worked.
    virtual void restoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    // Null where the store is not Apple's.
    virtual AppleExtensions* apple() = 0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

enum class StorePlatform { desktop, android, iPhone, macOS };

class StorePackage {
public:
    virtual ~StorePackage() = default;
    // Registers the catalogue; OnInitialized or OnInitializeFailed follows on a later frame, then any
    // purchase that was confirmed but never completed is delivered again. The listener must outlive
    // the package's use of it (or call forget()).
    virtual void initialize(StoreListener& listener, std::vector<ProductDefinition> products) = 0;
    // The listener goes away: nothing more is delivered to it.
    virtual void forget(StoreListener& listener) = 0;
    virtual StorePlatform platform() const = 0;
};

}  // namespace engine
