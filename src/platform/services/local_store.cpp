/*
 * Runs an in-app store on this machine, with a price sheet, a confirmation dialog and a log of
 * receipts. initialize only records its arguments; the next poll builds the product list, tells
 * the listener and delivers receipts still pending. A purchase goes from initiatePurchase through
 * the dialog to Confirmed, which logs a receipt before Deliver hands it to the listener, and the
 * receipt is closed only once the listener reports it complete. The listener is held as a plain
 * pointer, so it must call forget before it is destroyed.
 */
#include "platform/services/local_store.h"

#include <chrono>

#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/services/store_confirm_dialog.h"
#include "platform/services/store_prices.h"

namespace engine {

const char* purchaseFailureName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::purchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::existingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::productUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::signatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::userCancelled: return "UserCancelled";
        case PurchaseFailureReason::paymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::duplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::unknown: return "Unknown";
    }
    // Reached only by a value outside the enumeration.
    return "Unknown";
}

const char* initializationFailureName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::purchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::noProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::appNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

bool parseStoreMode(const std::string& text, StoreMode& out, std::string& error) {
    if (text == "open" || text == "on") out = StoreMode::open;
    else if (text == "offline" || text == "off") out = StoreMode::offline;
    else if (text == "decline") out = StoreMode::declining;
    else {
        error = "--store: '" + text + "' is not open, offline or decline";
        return false;
    }
    return true;
}

LocalStore::LocalStore(LocalStoreOptions options) : options_(std::move(options)), log_(options_.receiptLogPath) {
    // The caller may supply a clock; otherwise receipts are stamped with system time in
    // milliseconds.
    if (!options_.nowMillis)
        options_.nowMillis = [] {
            using namespace std::chrono;
            return static_cast<std::uint64_t>(
                duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        };
}

LocalStore::~LocalStore() = default;

StoreConfirmDialog* LocalStore::dialog() const { return dialog_.get(); }

void LocalStore::initialize(StoreListener& listener, std::vector<ProductDefinition> products) {
    listener_ = &listener;
    definitions_ = std::move(products);
    // Starting again closes the store until the next poll, and purchases tried in between fail as
    // unavailable.
    initialized_ = false;
    initializing_ = true;
}

void LocalStore::forget(StoreListener& listener) {
    // Only the current listener can detach itself, so a late call from an earlier one does not cut
    // off its replacement.
    if (listener_ != &listener) return;
    listener_ = nullptr;
    initializing_ = initialized_ = false;
}

void LocalStore::poll() {
    if (initializing_) FinishInitialization();
}

const LocalStoreProduct* LocalStore::SheetEntry(const std::string& storeId) const {
    for (const LocalStoreProduct& p : options_.sheet)
        if (p.storeId == storeId) return &p;
    return nullptr;
}

void LocalStore::FinishInitialization() {
    // Cleared before the listener is told anything, so an initialize call made from its callback
    // is kept for the next poll.
    initializing_ = false;
    if (!listener_) return;
    if (options_.mode == StoreMode::offline) return listener_->OnInitializeFailed(InitializationFailureReason::purchasingUnavailable);
    products_.clear();
    for (const ProductDefinition& d : definitions_) {
        StoreProduct p;
        p.definitionId = d.id;
        auto own = d.storeIds.find(kLocalStore);
        // A definition with no id for this store is looked up by its general id, so "coins" is
        // then searched as "coins" in the sheet.
        p.storeSpecificId = own != d.storeIds.end() ? own->second : d.id;
        const LocalStoreProduct* entry = SheetEntry(p.storeSpecificId);
        // Products missing from the sheet stay in the list without a price, and initiatePurchase
        // refuses them.
        p.availableToPurchase = entry != nullptr;
        if (entry) p.localizedPriceString = localizedPrice(entry->priceTier, options_.language);
        products_.push_back(p);
    }
    // Set before OnInitialized, so the listener can start a purchase from inside that callback.
    initialized_ = true;
    StoreListener* listener = listener_;
    listener->OnInitialized(*this, *this);
    // Purchases confirmed in an earlier session (or before a kill) that were never completed.
    log_.load();
    for (const ReceiptLog::Receipt& r : log_.pending()) {
        // Receipts are logged under the store's own id, which productWithId finds in its second
        // pass. One that matches no product stays pending.
        const StoreProduct* product = productWithId(r.productId);
        if (!product) {
            logLine("local store: receipt " + std::to_string(r.id) + " is for unknown product " + r.productId);
            continue;
        }
        // OnInitialized or an earlier delivery may have detached or replaced the listener; the
        // remaining receipts then wait for a later initialization.
        if (listener_ != listener) return;
        Deliver(*product, r.id);
    }
}

const StoreProduct* LocalStore::productWithId(const std::string& id) const {
    // Definition ids are searched through the whole list first, so they win when the same text is
    // also another product's store id.
    for (const StoreProduct& p : products_)
        if (p.definitionId == id) return &p;
    for (const StoreProduct& p : products_)
        if (p.storeSpecificId == id) return &p;
    return nullptr;
}

void LocalStore::initiatePurchase(const std::string& id) {
    const StoreProduct* found = initialized_ ? productWithId(id) : nullptr;
    // The dialog's callbacks need a copy, since a pointer into products_ would dangle once the
    // list is rebuilt. For an unknown id a placeholder is made, so the failure can still name what
    // was asked for.
    StoreProduct product = found ? *found : StoreProduct{id, id, false, ""};
    if (!initialized_) return Fail(product, PurchaseFailureReason::purchasingUnavailable);
    if (!found || !found->availableToPurchase) return Fail(product, PurchaseFailureReason::productUnavailable);
    if (dialog_.get()) return Fail(product, PurchaseFailureReason::existingPurchasePending);
    if (!Runtime::hasCurrent()) return Fail(product, PurchaseFailureReason::purchasingUnavailable);
    const LocalStoreProduct* entry = SheetEntry(product.storeSpecificId);
    StoreConfirmDialog::Setup setup;
    setup.title = entry && !entry->title.empty() ? entry->title : product.storeSpecificId;
    setup.price = product.localizedPriceString;
    // The dialog is a scene object and may outlive this store (a test tears down in any order).
    std::weak_ptr<LocalStore*> self = self_;
    setup.bought = [self, product] {
        if (auto s = self.lock()) (*s)->Confirmed(product);
    };
    setup.cancelled = [self, product] {
        if (auto s = self.lock()) (*s)->Fail(product, PurchaseFailureReason::userCancelled);
    };
    dialog_ = &StoreConfirmDialog::Open(Runtime::current(), std::move(setup), options_.look);
}

void LocalStore::Confirmed(const StoreProduct& product) {
    // The refusal comes before any receipt is written, so a declined payment leaves nothing to
    // deliver later.
    if (options_.mode == StoreMode::declining) return Fail(product, PurchaseFailureReason::paymentDeclined);
    // Logging comes before delivery: if the game stops between the two, the receipt is still
    // pending and the next initialization delivers it.
    const std::uint64_t receipt = log_.logPurchase(product.storeSpecificId, options_.nowMillis());
    if (receipt == 0) return Fail(product, PurchaseFailureReason::unknown);  // nothing logged, nothing bought
    logLine("local store: receipt " + std::to_string(receipt) + " for " + product.storeSpecificId);
    if (afterReceiptLogged) afterReceiptLogged(receipt);
    Deliver(product, receipt);
}

void LocalStore::Deliver(const StoreProduct& product, std::uint64_t receipt) {
    // With no listener the receipt simply stays pending.
    if (!listener_) return;
    PurchaseEventArgs args{product, std::to_string(receipt)};
    // Any other answer leaves the receipt open, and it is delivered again after a later
    // initialization.
    if (listener_->ProcessPurchase(args) != PurchaseProcessingResult::complete) return;
    // Stopping at this point means the listener has processed a purchase that the log still holds
    // open. It will get the same receipt number again, so it must recognise numbers it has already
    // handled.
    if (beforeCompleteLogged) beforeCompleteLogged(receipt);
    log_.logComplete(receipt);
}

void LocalStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
    if (listener_) listener_->OnPurchaseFailed(product, reason);
}

}  // namespace engine
